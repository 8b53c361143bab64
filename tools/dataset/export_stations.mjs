// Exports the stations of the bundled data set from @neaps/tide-database into stations.json,
// the file build_dataset reads.  Run after `npm install` in this folder:  node export_stations.mjs
//
// Only reference stations with real harmonic analyses, a known mean sea level above their chart
// datum and a licence that allows redistribution with attribution (public domain, CC-BY-4.0) are
// taken.  Each country gets a quota; inside a country the stations are chosen to spread along its
// coasts (farthest first, better analyses first).
import { stations } from "@neaps/tide-database";
import fs from "node:fs";

// ISO 3166-1 numeric code and quota of each country of the set (at most 55 countries).
const COUNTRIES = {
  US: [840, 64], CA: [124, 20], MX: [484, 8], PR: [630, 2], BS: [44, 2], DO: [214, 2],
  PA: [591, 3], CR: [188, 2], CO: [170, 3], VE: [862, 1], EC: [218, 3], PE: [604, 4], CL: [152, 7],
  AR: [32, 6], BR: [76, 10], GB: [826, 24], IE: [372, 8], FR: [250, 18], ES: [724, 12], PT: [620, 6],
  NL: [528, 8], DE: [276, 10], DK: [208, 6], SE: [752, 6], FI: [246, 4], NO: [578, 4], IS: [352, 1],
  IT: [380, 10], HR: [191, 1], TR: [792, 1], EG: [818, 1], ZA: [710, 7], NA: [516, 1], AO: [24, 2],
  MZ: [508, 3], KE: [404, 2], TZ: [834, 2], SN: [686, 1], MG: [450, 1], MU: [480, 2], OM: [512, 3],
  IN: [356, 4], BD: [50, 3], LK: [144, 1], MM: [104, 2], TH: [764, 2], MY: [458, 8], SG: [702, 2],
  ID: [360, 10], PH: [608, 6], VN: [704, 3], CN: [156, 8], JP: [392, 20], AU: [36, 24], NZ: [554, 12],
};
const REQUIRED = ["noaa/9414290", "noaa/9410660", "noaa/9410170", "noaa/9419750"];
const TOTAL = 400;

const ascii = (s) => s.normalize("NFD").replace(/[\u0300-\u036f]/g, "").replace(/[^\x20-\x7e]/g, "").replace(/"/g, "'").trim();

function standardOffsetMinutes(timeZone) {
  const offsetAt = (iso) => {
    const part = new Intl.DateTimeFormat("en-US", { timeZone, timeZoneName: "longOffset" })
      .formatToParts(new Date(iso)).find((p) => p.type === "timeZoneName").value;
    const m = part.match(/GMT(?:([+-])(\d{2}):(\d{2}))?/);
    return m[1] ? (m[1] === "-" ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3])) : 0;
  };
  // Summer time adds to the offset, so standard time is the smaller of winter and summer.
  return Math.min(offsetAt("2026-01-15T12:00:00Z"), offsetAt("2026-07-15T12:00:00Z"));
}

function usable(s) {
  if (s.type !== "reference" || s.kind !== "tide") return false;
  if (!["noaa/", "ticon/"].some((p) => s.id.startsWith(p))) return false;
  if (!["public domain", "cc-by-4.0"].includes(s.license?.type)) return false;
  if (!COUNTRIES[s.country_code] || !s.timezone) return false;
  const d = s.datums;
  if (!d || !s.chart_datum || typeof d.MSL !== "number" || typeof d[s.chart_datum] !== "number") return false;
  return s.harmonic_constituents.some((c) => c.name === "M2" && c.amplitude > 0);
}

const distanceKm = (a, b) => {
  const r = Math.PI / 180;
  const x = (b.longitude - a.longitude) * r * Math.cos(((a.latitude + b.latitude) / 2) * r);
  const y = (b.latitude - a.latitude) * r;
  return 6371 * Math.hypot(x, y);
};

const candidates = stations.filter(usable);
const noaa = candidates.filter((s) => s.id.startsWith("noaa/"));
// A TICON analysis of a NOAA gauge repeats it: keep NOAA's.
const pool = candidates.filter((s) => s.id.startsWith("noaa/") || !noaa.some((n) => distanceKm(n, s) < 5));

const byCountry = {};
for (const s of pool) (byCountry[s.country_code] ??= []).push(s);

function choose(list, count, required) {
  const chosen = list.filter((s) => required.includes(s.id));
  const rest = list.filter((s) => !required.includes(s.id)).sort((a, b) => b.quality.score - a.quality.score);
  while (chosen.length < count && rest.length) {
    let best = 0, bestValue = -1;
    for (let i = 0; i < rest.length; i++) {
      const near = chosen.length ? Math.min(...chosen.map((c) => distanceKm(c, rest[i]))) : 1e9;
      const value = Math.min(near, 3000) * (0.5 + rest[i].quality.score / 100);
      if (value > bestValue) { bestValue = value; best = i; }
    }
    chosen.push(rest.splice(best, 1)[0]);
  }
  return chosen;
}

// Quotas first; what small countries cannot fill goes to the countries with stations to spare.
const quota = Object.fromEntries(Object.entries(COUNTRIES).map(([cc, [, q]]) => [cc, Math.min(q, byCountry[cc]?.length ?? 0)]));
let spare = TOTAL - Object.values(quota).reduce((a, b) => a + b, 0);
for (const cc of ["US", "AU", "JP", "CA", "GB", "FR", "NZ", "DE", "BR", "ID"]) {
  const extra = Math.min(spare, (byCountry[cc]?.length ?? 0) - quota[cc], 15);
  if (extra > 0) { quota[cc] += extra; spare -= extra; }
}

const selected = [];
for (const [cc, q] of Object.entries(quota)) if (q > 0) selected.push(...choose(byCountry[cc], q, REQUIRED));

const out = selected.map((s) => ({
  id: s.id,
  source: s.id.split("/")[0],
  source_id: s.source.id,
  source_name: s.source.name,
  name: ascii(s.name),
  country: ascii(s.country),
  country_code: s.country_code,
  country_numeric: COUNTRIES[s.country_code][0],
  latitude: s.latitude,
  longitude: s.longitude,
  timezone: s.timezone,
  standard_utc_offset_minutes: standardOffsetMinutes(s.timezone),
  chart_datum: s.chart_datum,
  datums: s.datums,
  license: s.license.type === "cc-by-4.0" ? "CC-BY-4.0" : s.license.type,
  license_url: s.license.url,
  attribution: s.attribution,
  epoch: s.epoch ?? null,
  constituents: s.harmonic_constituents.map((c) => ({ name: c.name, amplitude: c.amplitude, phase: c.phase })),
}));
out.sort((a, b) => a.country.localeCompare(b.country) || a.name.localeCompare(b.name));
const pkg = JSON.parse(fs.readFileSync(new URL("./node_modules/@neaps/tide-database/package.json", import.meta.url)));
fs.writeFileSync(new URL("./stations.json", import.meta.url),
  JSON.stringify({ generator: "export_stations.mjs", database: `@neaps/tide-database ${pkg.version}`, stations: out }, null, 1) + "\n");
console.log(`${out.length} stations, ${new Set(out.map((s) => s.country_code)).size} countries`);
