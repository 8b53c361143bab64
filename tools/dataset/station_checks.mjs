// Checks of a station record, and the country a port is filed under.
import fs from "node:fs";
import { COUNTRY_PLACES, ZONES, distanceKm, standardOffsetMinutes } from "./geo.mjs";

// ISO 3166-1 numeric codes (Debian's iso-codes).
const ISO_FILE = "/usr/share/iso-codes/json/iso_3166-1.json";
if (!fs.existsSync(ISO_FILE)) throw new Error(`${ISO_FILE} is missing: install Debian's iso-codes`);
export const ISO_NUMERIC = Object.fromEntries(JSON.parse(fs.readFileSync(ISO_FILE, "utf8"))["3166-1"]
  .map((c) => [c.alpha_2, Number(c.numeric)]));

const displayNames = new Intl.DisplayNames(["en"], { type: "region" });
// Short forms where the usual English name is longer than the screens give a country (20).
const SHORT_NAMES = {
  HK: "Hong Kong", MO: "Macau", AQ: "Antarctica", UM: "U.S. Outlying Is.", CG: "Congo", CC: "Cocos Islands",
  MP: "Northern Marianas", VC: "St. Vincent", TF: "French Southern Is.", IO: "Chagos Islands", GS: "South Georgia",
};
export const countryName = (code) => SHORT_NAMES[code] ?? displayNames.of(code).replace(/\u2019/g, "'");

// Territories the source files under the state they belong to; filed under their own code.
const SOVEREIGN = {
  FR: ["GF", "GP", "MQ", "NC", "PF", "RE", "YT", "TF", "WF", "MF", "BL", "PM"],
  GB: ["GI", "SH", "FK", "IM", "JE", "GG", "GS", "BM", "KY", "VG", "MS", "TC", "AI", "IO", "PN"],
  DK: ["GL", "FO"], NO: ["SJ"], FI: ["AX"], US: ["VI", "PR", "GU", "MP", "UM", "AS"],
  AU: ["CC", "CX", "NF", "HM"], NL: ["AW", "CW", "SX", "BQ"], CN: ["HK", "MO"], NZ: ["CK", "NU", "TK"],
};
const sovereignOf = (code) => Object.keys(SOVEREIGN).find((s) => SOVEREIGN[s].includes(code));

const ANTARCTIC_LATITUDE = -60;
const NEIGHBOUR_KM = 50;
let allStations = [];
export const setNeighbours = (list) => { allStations = list; };

// The country a port is filed under: the source's, unless the position and the IANA zone plainly
// say otherwise.
export function countryOf(s) {
  const keep = { code: s.country_code, name: countryName(s.country_code) };
  if (s.latitude < ANTARCTIC_LATITUDE)
    return s.country_code === "AQ" ? keep : { code: "AQ", name: countryName("AQ"), why: "south of 60 S (Antarctic Treaty area)" };
  const zone = ZONES.get(s.timezone);
  if (!zone || zone.country === s.country_code) return keep;
  const z = zone.country;
  if (sovereignOf(z) === s.country_code)
    return { code: z, name: countryName(z), why: `${countryName(z)} by its zone ${s.timezone}; the source files it under ${countryName(s.country_code)}` };
  if (zone.countries.has(s.country_code)) return keep;
  // The zone names another country: believe it when the station lies much nearer that zone's place
  // than any zone place of the source's country, or when the nearest other gauge is filed there.
  const nearestOwn = Math.min(...(COUNTRY_PLACES.get(s.country_code) ?? []).map((p) => distanceKm(p, s)));
  const toZone = distanceKm(zone.place, s);
  let neighbour = null, neighbourKm = NEIGHBOUR_KM;
  for (const o of allStations)
    if (o !== s && o.timezone === s.timezone) {
      const d = distanceKm(o, s);
      if (d < neighbourKm) { neighbourKm = d; neighbour = o; }
    }
  if (toZone < nearestOwn / 2)
    return { code: z, name: countryName(z), why: `position ${Math.round(toZone)} km from ${s.timezone}'s place, ${Math.round(nearestOwn)} km from the nearest of ${countryName(s.country_code)}` };
  if (neighbour && neighbour.country_code === z)
    return { code: z, name: countryName(z), why: `zone ${s.timezone}; the nearest gauge, ${neighbour.name} (${Math.round(neighbourKm)} km), is filed under ${countryName(z)}` };
  return { ...keep, note: `zone ${s.timezone} is ${countryName(z)}'s, but the position is nearer ${countryName(s.country_code)}: country kept` };
}

const amplitude = (s, names) => s.harmonic_constituents.filter((c) => names.includes(c.name)).reduce((a, c) => a + c.amplitude, 0);
const SEASONAL = ["SA", "SSA"];
// Half the largest possible range: every constituent in phase.  The largest ranges (Bay of Fundy,
// Ungava Bay, the Severn, about 15 m) have constituents summing to about 11 m.
const LARGEST_HALF_RANGE_M = 12;
// The yearly and half-yearly terms of the largest river mouths stay under a metre (Moulmein 0.6 m);
// gauges in the Baltic, the Great Lakes and rivers have real seasonal terms larger than their tides.
const LARGEST_SEASONAL_M = 1.0;

// Gauges in rivers, creeks and canals have real seasonal terms as large as their tides.
const INLAND = /\b(river|riv|rv|r|creek|crk|ck|bayou|canal|slough|sl|cut|drain|run|dam|lake|lk|lock|weir|branch|br|tributary|spillway|diversion|ditch|dtch|pond|intake|marsh|swamp|estuary|gate|sperrwerk|wehr|bridge|ontario)\b/i;
const INLAND_PROVIDERS = /-(usgs|cdwr|nwfwmd|sfwmd|hct|ncdem|cm|swfwmd|sjrwmd|crms)$/;
const NEIGHBOURHOOD_KM = 150, FEWEST_NEIGHBOURS = 3;
const SEASONAL_RATIO = 3, UNDAMPED_RATIO = 0.8, SMALLEST_SEASONAL_M = 0.1;
const median = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];

// A seasonal term larger than the whole semidiurnal tide at an open-sea site, where the gauges
// around have a third of it or less: the record is in doubt, or null.  Open sea: not named or
// kept as a river, creek, canal or lake gauge, and a tide as large as the neighbours' (a river's
// is damped).  Baltic, Japan Sea and Gulf of Carpentaria gauges share their large seasonal terms
// with their neighbours and pass.
export function implausibleSeasonal(s, all) {
  const seasonal = Math.max(amplitude(s, ["SA"]), amplitude(s, ["SSA"]));
  const semidiurnal = amplitude(s, ["M2", "S2", "N2", "K2"]);
  if (!(seasonal > SMALLEST_SEASONAL_M && seasonal > semidiurnal) || INLAND.test(s.name) || INLAND_PROVIDERS.test(s.id)) return null;
  const near = all.filter((o) => o !== s && distanceKm(o, s) < NEIGHBOURHOOD_KM);
  if (near.length < FEWEST_NEIGHBOURS) return null;
  const tide = (o) => amplitude(o, ["M2", "S2", "N2", "K2", "K1", "O1"]);
  const theirs = median(near.map((o) => Math.max(amplitude(o, ["SA"]), amplitude(o, ["SSA"]))));
  if (seasonal <= SEASONAL_RATIO * theirs || tide(s) < UNDAMPED_RATIO * median(near.map(tide))) return null;
  return `seasonal term ${seasonal.toFixed(3)} m: larger than the semidiurnal tide (${semidiurnal.toFixed(3)} m) and ` +
    `${(seasonal / theirs).toFixed(1)} times the median of the ${near.length} gauges within ${NEIGHBOURHOOD_KM} km, at an open-sea site`;
}

// Why a record cannot become a port, or null.
export function checkStation(s) {
  const cs = s.harmonic_constituents ?? [];
  if (!cs.length) return "no harmonic constants in the database";
  if (!cs.some((c) => c.name === "M2" && c.amplitude > 0)) return "no M2 constituent";
  const d = s.datums ?? {};
  if (!s.chart_datum || typeof d.MSL !== "number" || typeof d[s.chart_datum] !== "number")
    return `mean sea level above the chart datum unknown (chart datum ${s.chart_datum ?? "none"}, datums ${Object.keys(d).join(" ") || "none"})`;
  if (!(Math.abs(s.latitude) <= 90 && Math.abs(s.longitude) <= 180)) return "position out of range";
  if (Math.abs(s.longitude - s.latitude) < 1e-6)
    return `longitude ${s.longitude} repeats the latitude: position unknown`;
  if (!s.timezone) return "no time zone";
  let offset;
  try { offset = standardOffsetMinutes(s.timezone); } catch { return `time zone ${s.timezone} unknown`; }
  // Zone time runs about an hour per 15 degrees; more than a few hours off is a wrong zone.
  const hoursOff = Math.abs(((offset / 60 - s.longitude / 15 + 36) % 24) - 12);
  if (hoursOff > 3.5)
    return `zone ${s.timezone} (UTC${offset >= 0 ? "+" : ""}${offset / 60}) disagrees with longitude ${s.longitude} by ${hoursOff.toFixed(1)} hours`;
  const total = cs.filter((c) => !SEASONAL.includes(c.name)).reduce((a, c) => a + c.amplitude, 0);
  if (total > LARGEST_HALF_RANGE_M)
    return `constants sum to ${total.toFixed(2)} m: a range beyond the world's largest tides`;
  const seasonal = Math.max(amplitude(s, ["SA"]), amplitude(s, ["SSA"]));
  if (seasonal > LARGEST_SEASONAL_M) return `seasonal term of ${seasonal.toFixed(2)} m: beyond any coast's`;
  return null;
}
