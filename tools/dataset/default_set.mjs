// The default data directory TIDEDATA: the main harbours of major_ports.csv, the stations the
// NOAA agreement test reads, then ports spread over the coasts of the world.
import fs from "node:fs";
import path from "node:path";
import { distanceKm, normalName } from "./geo.mjs";

const REQUIRED = ["noaa/9414290", "noaa/9410660", "noaa/9410170", "noaa/9419750"];
const NAMED_KM = 30, NEAREST_KM = 10;
const SPREAD_CAP_KM = 3000;
// The harbours the list names first (the ones people look for most).
const FIRST_HARBOURS = 18;

// The countries of the default set after those of the first harbours, in order of their ports'
// weight in world shipping and sailing, one or two for each stretch of coast.
const COUNTRIES = ["GB", "IE", "FR", "DE", "NL", "ES", "PT", "IT", "NO", "SE", "DK", "FI", "IS", "US", "CA", "MX", "PA",
  "CO", "BR", "AR", "CL", "PE", "EC", "ZA", "NA", "EG", "KE", "TZ", "MZ", "SN", "NG", "OM", "PK", "IN", "LK", "BD", "SG",
  "MY", "ID", "PH", "VN", "TH", "CN", "HK", "TW", "JP", "AU", "NZ", "FJ", "PF", "NC", "PR", "BM", "GU", "MU"];
const TERRITORIES = new Set(["GF", "GP", "MQ", "NC", "PF", "RE", "YT", "TF", "WF", "MF", "BL", "PM", "GI", "SH", "FK", "IM",
  "JE", "GG", "GS", "BM", "KY", "VG", "MS", "TC", "AI", "IO", "PN", "GL", "FO", "SJ", "AX", "VI", "PR", "GU", "MP", "UM", "AS",
  "CC", "CX", "NF", "HM", "AW", "CW", "SX", "BQ", "HK", "MO", "CK", "NU", "TK"]);
const normal = normalName;

// The Great Lakes and the St. Lawrence above its tidal reach: their gauges measure lake levels
// with no tide worth predicting, so they stay in their regional directory only.
const GREAT_LAKES = { south: 41, north: 49.5, west: -93, east: -75.5 };
const inGreatLakes = (s) => s.latitude > GREAT_LAKES.south && s.latitude < GREAT_LAKES.north &&
  s.longitude > GREAT_LAKES.west && s.longitude < GREAT_LAKES.east;
// The spread weighs a port by its distance from those chosen; the polar coasts, where few sail
// and gauges lie far apart, count less and less from POLAR_FROM to POLAR_FULL degrees.
const POLAR_FROM = 60, POLAR_FULL = 72, POLAR_WEIGHT = 0.25;
const polarWeight = (latitude) => {
  const share = Math.min(Math.max((Math.abs(latitude) - POLAR_FROM) / (POLAR_FULL - POLAR_FROM), 0), 1);
  return 1 - (1 - POLAR_WEIGHT) * share;
};

export function chooseDefaultSet(allPorts, { maxPorts, maxCountries, here, report }) {
  const ports = allPorts.filter((p) => !inGreatLakes(p.s));
  const majors = fs.readFileSync(path.join(here, "major_ports.csv"), "utf8").split(/\r?\n/)
    .filter((l) => l && !l.startsWith("#")).map((l) => { const [name, lat, lon] = l.split(","); return { name, latitude: Number(lat), longitude: Number(lon) }; });
  const required = ports.filter((p) => REQUIRED.includes(p.s.id));
  const matched = [];
  report.defaultSet = [];
  for (const m of majors) {
    const key = normal(m.name);
    const near = ports.map((p) => ({ p, km: distanceKm(m, p.s) })).filter((x) => x.km <= NAMED_KM);
    const named = near.filter((x) => ` ${normal(x.p.s.name)} `.includes(` ${key} `) || ` ${normal(x.p.name)} `.includes(` ${key} `));
    const pool = named.length ? named : near.filter((x) => x.km <= NEAREST_KM);
    if (!pool.length) { report.defaultSet.push(`${m.name}: no open record`); continue; }
    // NOAA's record first, then the nearer gauge.
    pool.sort((a, b) => (b.p.source === "noaa") - (a.p.source === "noaa") || a.km - b.km);
    matched.push({ m, p: pool[0].p, km: pool[0].km });
  }
  // At most 55 countries: those of the first harbours of the list, then COUNTRIES in order, then
  // those with the most harbours.
  const perCountry = {};
  for (const { p } of matched) perCountry[p.country.code] = (perCountry[p.country.code] ?? 0) + 1;
  const present = new Set(ports.map((p) => p.country.code));
  const first = [...required, ...matched.slice(0, FIRST_HARBOURS).map((x) => x.p)].map((p) => p.country.code);
  const byCount = Object.keys(perCountry).sort((a, b) => perCountry[b] - perCountry[a]);
  const countries = new Set([...new Set([...first, ...COUNTRIES.filter((c) => present.has(c)), ...byCount])].slice(0, maxCountries));
  const chosen = new Set(required);
  for (const { m, p, km } of matched) {
    if (!countries.has(p.country.code)) { report.defaultSet.push(`${m.name}: ${p.name} (${p.s.id}) left to its region: the set holds 55 countries`); continue; }
    chosen.add(p);
    report.defaultSet.push(`${m.name}: ${p.name} (${p.s.id}, ${km.toFixed(1)} km)`);
  }
  if (chosen.size > maxPorts) throw new Error(`the main harbours alone are ${chosen.size} ports`);
  report.defaultSet.push(`Great Lakes gauges (lake levels, no tide) left to their region: ${allPorts.length - ports.length}`);

  // Spread: each next port the one farthest from those chosen (weighted by its analysis's score),
  // from the countries already in the set once it has as many countries as a directory holds.
  const named = chosen.size;
  const rest = ports.filter((p) => !chosen.has(p));
  const nearest = rest.map((p) => Math.min(...[...chosen].map((c) => distanceKm(c.s, p.s))));
  while (chosen.size < maxPorts && rest.length) {
    let best = -1, value = -1;
    for (let i = 0; i < rest.length; i++) {
      if (countries.size >= maxCountries && !countries.has(rest[i].country.code)) continue;
      const v = Math.min(nearest[i], SPREAD_CAP_KM) * (0.5 + (rest[i].s.quality?.score ?? 50) / 100) *
        polarWeight(rest[i].s.latitude);
      if (v > value) { value = v; best = i; }
    }
    if (best < 0) break;
    const [p] = rest.splice(best, 1);
    nearest.splice(best, 1);
    chosen.add(p);
    countries.add(p.country.code);
    for (let i = 0; i < rest.length; i++) nearest[i] = Math.min(nearest[i], distanceKm(p.s, rest[i].s));
  }
  const polar = [...chosen].filter((p) => Math.abs(p.s.latitude) >= POLAR_FROM).length;
  report.defaultSet.push(`Spread over the coasts: ${chosen.size - named} ports after the ${named} above, ` +
    `weighed down beyond ${POLAR_FROM} degrees of latitude (${polar} ports of the set lie there)`);
  return [...chosen];
}
