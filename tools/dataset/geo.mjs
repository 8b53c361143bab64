// Distances, zone offsets and the system's time zone tables, for the station checks.
import fs from "node:fs";

export function distanceKm(a, b) {
  const r = Math.PI / 180;
  const x = (b.longitude - a.longitude) * r * Math.cos(((a.latitude + b.latitude) / 2) * r);
  const y = (b.latitude - a.latitude) * r;
  return 6371 * Math.hypot(x, y);
}

// Standard (not summer) local time minus UT, in minutes.
export function standardOffsetMinutes(timeZone) {
  const offsetAt = (iso) => {
    const part = new Intl.DateTimeFormat("en-US", { timeZone, timeZoneName: "longOffset" })
      .formatToParts(new Date(iso)).find((p) => p.type === "timeZoneName").value;
    const m = part.match(/GMT(?:([+-])(\d{2}):(\d{2}))?/);
    return m[1] ? (m[1] === "-" ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3])) : 0;
  };
  // Summer time adds to the offset, so standard time is the smaller of winter and summer.
  return Math.min(offsetAt("2026-01-15T12:00:00Z"), offsetAt("2026-07-15T12:00:00Z"));
}

// zone.tab: one country and a principal place per zone; zone1970.tab: every country a zone serves.
const ZONEINFO = "/usr/share/zoneinfo";
const tabRows = (file) => fs.readFileSync(`${ZONEINFO}/${file}`, "utf8").split("\n")
  .filter((l) => l && !l.startsWith("#")).map((l) => l.split("\t"));
const place = (iso6709) => {
  const m = iso6709.match(/^([+-]\d+)([+-]\d+)$/);
  const angle = (t, degreeDigits) => {
    const sign = t[0] === "-" ? -1 : 1, d = t.slice(1);
    const deg = Number(d.slice(0, degreeDigits)), min = Number(d.slice(degreeDigits, degreeDigits + 2)), sec = Number(d.slice(degreeDigits + 2) || 0);
    return sign * (deg + min / 60 + sec / 3600);
  };
  return { latitude: angle(m[1], 2), longitude: angle(m[2], 3) };
};
export const ZONES = new Map();  // zone -> { country, place, countries }
for (const [country, coordinates, zone] of tabRows("zone.tab")) ZONES.set(zone, { country, place: place(coordinates), countries: new Set([country]) });
for (const [countries, coordinates, zone] of tabRows("zone1970.tab")) {
  const z = ZONES.get(zone) ?? { country: countries.split(",")[0], place: place(coordinates), countries: new Set() };
  for (const c of countries.split(",")) z.countries.add(c);
  ZONES.set(zone, z);
}
// The principal places of each country's zones.
export const COUNTRY_PLACES = new Map();
for (const [zone, z] of ZONES) for (const c of z.countries) {
  if (!COUNTRY_PLACES.has(c)) COUNTRY_PLACES.set(c, []);
  COUNTRY_PLACES.get(c).push({ zone, ...z.place });
}

// A name for comparisons: lower case, no marks, letters the decomposition keeps whole spelled out.
const SPELLED = { "ø": "o", "æ": "ae", "ß": "ss", "ł": "l", "đ": "d", "ð": "d", "þ": "th", "œ": "oe", "ı": "i" };
export const normalName = (t) => t.toLowerCase().replace(/[øæßłđðþœı]/g, (c) => SPELLED[c]).normalize("NFD")
  .replace(/[\u0300-\u036f]/g, "").replace(/[^a-z0-9]+/g, " ").trim();
