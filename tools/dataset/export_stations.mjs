// Exports every open tide station of @neaps/tide-database with harmonic constants, checked and
// mended, into one station file per data directory (the files build_dataset reads), and writes
// the build report, the port numbers and the retired numbers.  build_world.sh runs it:
//   node export_stations.mjs OUT_FOLDER
// OUT_FOLDER receives DIRECTORY.json for every data directory and world_stations.json (every
// exported station, for the comparison with the predictor); build_report.txt, port_numbers.csv
// and retired_numbers.csv are written beside this script.
import { stations } from "@neaps/tide-database";
import fs from "node:fs";
import path from "node:path";
import { checkStation, countryOf, implausibleSeasonal, ISO_NUMERIC, setNeighbours } from "./station_checks.mjs";
import { regionOf, REGIONS } from "./regions.mjs";
import { chooseDefaultSet } from "./default_set.mjs";
import { distanceKm, normalName, standardOffsetMinutes } from "./geo.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const out = process.argv[2];
if (!out) throw new Error("usage: node export_stations.mjs OUT_FOLDER");
fs.mkdirSync(out, { recursive: true });

const MAX_PORTS = 400, MAX_COUNTRIES = 55, MAX_NUMBER = 9999;
// The screens give a port name 38 characters (the port list, the menu's current selection).
const MAX_NAME = 38;
// Two records of one gauge: similar names within a kilometre, or one name within a few (UHSLC's
// positions are given to a hundredth of a degree or coarser).
const DUPLICATE_KM = 1.0, SAME_NAME_KM = 5.0;
const SOURCES = {
  noaa: "NOAA CO-OPS", ticon: "TICON-4", kartverket: "Kartverket",
};

const csv = (file) => fs.readFileSync(path.join(here, file), "utf8").split(/\r?\n/)
  .filter((l) => l && !l.startsWith("#")).map((l) => l.split(",").map((f) => f.trim()));
const nameMends = new Map(csv("name_mends.csv").map(([id, name]) => [id, name]));

// --- Which records are in scope, and why the others are not -------------------------------------
const report = { outOfScope: {}, leftOut: [], mends: [], duplicates: [], remarks: [] };
const inScope = [];
for (const s of stations) {
  if (s.type !== "reference" || s.kind !== "tide") {
    const why = `${s.type} ${s.kind} station (${s.type === "subordinate" ? "offsets from a reference station, no harmonic constants of its own" : "tidal current, not height"})`;
    report.outOfScope[why] = (report.outOfScope[why] ?? 0) + 1;
    continue;
  }
  inScope.push(s);
}

const leaveOut = (s, reason) => report.leftOut.push({ id: s.id, name: s.name, reason });
const mend = (s, what) => report.mends.push({ id: s.id, name: s.name, what });

const candidates = [];
for (const s of inScope) {
  const source = s.id.split("/")[0];
  if (!s.license?.commercial_use) { leaveOut(s, `licence ${s.license?.type ?? "unknown"} forbids commercial use`); continue; }
  if (!SOURCES[source]) {
    leaveOut(s, s.harmonic_constituents?.length ? `source ${s.source?.name} not read by this builder` : "no harmonic constants in the database");
    continue;
  }
  const problem = checkStation(s);
  if (problem) { leaveOut(s, problem); continue; }
  candidates.push(s);
}

// Records that disagree with the gauges around them.
for (const s of [...candidates]) {
  const problem = implausibleSeasonal(s, candidates);
  if (problem) {
    leaveOut(s, problem);
    candidates.splice(candidates.indexOf(s), 1);
  }
}

// Names the source lost letters of, restored before any comparison of names.
const sourceName = (s) => nameMends.get(s.id) ?? s.name;

// --- The same gauge twice: a NOAA station and its TICON copy, or two TICON copies ---------------
const normal = normalName;
const sameName = (a, b) => {
  const x = normal(sourceName(a)), y = normal(sourceName(b));
  return x === y || x.startsWith(y + " ") || y.startsWith(x + " ") || x.includes(" " + y) || y.includes(" " + x) ||
    x.split(" ")[0] === y.split(" ")[0];
};
const kept = [];
const rank = (s) => (s.id.startsWith("noaa/") ? 2 : s.id.startsWith("kartverket/") ? 1 : 0) * 1000 + (s.quality?.score ?? 0);
for (const s of [...candidates].sort((a, b) => rank(b) - rank(a))) {
  const twin = !s.id.startsWith("noaa/") && kept.find((k) => {
    const km = distanceKm(k, s);
    // Farther apart, only a national record and its redistribution (UHSLC's, a satellite
    // altimetry study's) are one gauge: local networks name neighbouring gauges after one town.
    const copy = !k.id.startsWith("ticon/") || /-(uhslc_fd|uhslc_rq|da_sat)$/.test(s.id);
    return (km <= DUPLICATE_KM && sameName(k, s)) || (copy && km <= SAME_NAME_KM && normal(sourceName(k)) === normal(sourceName(s)));
  });
  if (twin) {
    const m = Math.round(distanceKm(twin, s) * 1000);
    report.duplicates.push({ kept: twin.id, keptName: twin.name, dropped: s.id, droppedName: s.name, metres: m });
    const whose = twin.id.startsWith("noaa/") ? "NOAA's" : twin.id.startsWith("kartverket/") ? "Kartverket's" : "the better-scored";
    leaveOut(s, `same gauge as ${twin.id} (${twin.name}), ${m} m away: kept ${whose} record`);
    continue;
  }
  kept.push(s);
}

// --- Mends: country, datum name, port names ------------------------------------------------------
const ports = [];
setNeighbours(kept);
for (const s of kept) {
  const source = s.id.split("/")[0];
  const country = countryOf(s);
  if (country.code !== s.country_code) mend(s, `country ${s.country_code} (${s.country}) -> ${country.code} (${country.name}): ${country.why}`);
  else if (country.note) report.remarks.push({ id: s.id, name: s.name, what: country.note });
  let datum = s.chart_datum;
  if (datum === "CD" && typeof s.datums.LAT === "number" && Math.abs(s.datums.LAT - s.datums.CD) < 0.0005) {
    datum = "LAT";
    mend(s, "datum CD -> LAT (the source's chart datum is its lowest astronomical tide)");
  }
  let name = s.name.replace(/"/g, "'").replace(/\s+/g, " ").trim();
  if (nameMends.has(s.id)) {
    mend(s, `name '${s.name}' -> '${nameMends.get(s.id)}' (letters the source lost)`);
    name = nameMends.get(s.id);
  }
  ports.push({
    s, source, name, datum, country,
    offset: standardOffsetMinutes(s.timezone),
  });
}

// --- Directories: the default set first, the rest by region ------------------------------------
const defaultSet = chooseDefaultSet(ports, { maxPorts: MAX_PORTS, maxCountries: MAX_COUNTRIES, here, report });
const byDirectory = new Map([["TIDEDATA", defaultSet]]);
const inDefault = new Set(defaultSet);
for (const p of ports) {
  if (inDefault.has(p)) continue;
  const r = regionOf(p);
  if (!byDirectory.has(r)) byDirectory.set(r, []);
  byDirectory.get(r).push(p);
}
for (const [dir, list] of byDirectory) {
  const countries = new Set(list.map((p) => p.country.code));
  if (list.length > MAX_PORTS || countries.size > MAX_COUNTRIES)
    throw new Error(`${dir}: ${list.length} ports, ${countries.size} countries (at most ${MAX_PORTS} and ${MAX_COUNTRIES})`);
}

// --- Names that fit the screens, unique within a directory -------------------------------------
// Long names (the gauges of local networks, named for their sites) are shortened word by word
// from the end with the usual abbreviations, and cut at a word only when that is not enough.
const ABBREVIATIONS = [["near", "nr"], ["River", "R"], ["Creek", "Crk"], ["Island", "Is"], ["Bridge", "Br"],
  ["Street", "St"], ["Avenue", "Ave"], ["Road", "Rd"], ["Highway", "Hwy"], ["Point", "Pt"], ["Harbor", "Hbr"],
  ["Harbour", "Hbr"], ["Channel", "Chan"], ["Canal", "Cnl"], ["Station", "Sta"], ["Platform", "Plat"], ["Lake", "L"],
  ["Bayou", "B"], ["Mount", "Mt"], ["Saint", "St"], ["North", "N"], ["South", "S"], ["East", "E"], ["West", "W"]];
function fit(name, max) {
  if (name.length <= max) return name;
  const words = name.split(" ");
  for (let i = words.length - 1; i >= 0 && words.join(" ").length > max; i--) {
    const a = ABBREVIATIONS.find(([long]) => long === words[i]);
    if (a) words[i] = a[1];
  }
  for (const filler of ["at", "of", "the", "a"])
    while (words.join(" ").length > max && words.lastIndexOf(filler) > 0) words.splice(words.lastIndexOf(filler), 1);
  let short = words.join(" ");
  if (short.length > max) {
    short = short.slice(0, max + 1).replace(/\s+\S*$/, "").trim() || short.slice(0, max);
    // A cut name does not end on a word that leads to what was cut off.
    short = short.replace(/(\s+(nr|near|at|a|ab|bl|of|the|on|in|and))+$/i, "");
  }
  return short;
}
// The shortest tell of a TICON record: its code at the source (the id is name-code-country-provider).
const shortId = (s) => (s.id.startsWith("ticon/") ? s.source.id.split("-").slice(-3)[0] : s.source.id);

for (const [dir, list] of byDirectory) {
  for (const p of list) {
    const short = fit(p.name, MAX_NAME);
    if (short !== p.name) {
      mend(p.s, `name '${p.name}' -> '${short}' (the screens give a name ${MAX_NAME} characters)`);
      p.fullName = p.name;
      p.name = short;
    }
  }
  const groups = new Map();
  for (const p of list) {
    const key = normal(p.name);
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(p);
  }
  for (const group of groups.values()) {
    if (group.length < 2) continue;
    // The first of country, locality, region and source id that tells every port of the group apart.
    const places = [(p) => p.country.name, (p) => p.s.locality, (p) => p.s.region, (p) => shortId(p.s)];
    const tell = places.find((f) => new Set(group.map((p) => normal(f(p) ?? ""))).size === group.length &&
      group.every((p) => f(p) && normal(f(p)) !== normal(p.name))) ?? places[3];
    for (const p of group) {
      const before = p.name;
      const suffix = ` (${fit(tell(p), 18)})`;
      p.name = fit(p.name, MAX_NAME - suffix.length) + suffix;
      mend(p.s, `name '${before}' -> '${p.name}' in ${dir} (another port of the directory has the same name)`);
    }
  }
  const seen = new Set();
  for (const p of list) {
    if (seen.has(normal(p.name))) throw new Error(`${dir}: two ports named ${p.name}`);
    if (p.name.length > MAX_NAME) throw new Error(`${dir}: ${p.name} is longer than ${MAX_NAME}`);
    seen.add(normal(p.name));
  }
}

// --- Numbers: a station keeps its number for ever; a number is never given twice ----------------
const numbersFile = path.join(here, "port_numbers.csv");
const numberOf = new Map();
let highest = 0;
for (const [n, id] of csv("port_numbers.csv").slice(1)) {
  numberOf.set(id, Number(n));
  highest = Math.max(highest, Number(n));
}
const assigned = new Set();
const fresh = [];
for (const [dir, list] of byDirectory)
  for (const p of list) {
    if (numberOf.has(p.s.id)) p.number = numberOf.get(p.s.id);
    else fresh.push(p);
  }
// New stations are numbered directory by directory, in the order a person reads the list.
const order = (a, b) => a.country.name.localeCompare(b.country.name) || a.name.localeCompare(b.name);
for (const dir of [...byDirectory.keys()])
  for (const p of byDirectory.get(dir).filter((q) => fresh.includes(q)).sort(order)) {
    p.number = ++highest;
    numberOf.set(p.s.id, p.number);
  }
if (highest > MAX_NUMBER) throw new Error(`port number ${highest} has more than four digits`);
for (const list of byDirectory.values()) for (const p of list) {
  if (assigned.has(p.number)) throw new Error(`number ${p.number} given twice`);
  assigned.add(p.number);
}
fs.writeFileSync(numbersFile, "number,station\n" + [...numberOf].sort((a, b) => a[1] - b[1])
  .map(([id, n]) => `${String(n).padStart(4, "0")},${id}`).join("\n") + "\n");
const retired = [...numberOf].filter(([, n]) => !assigned.has(n)).sort((a, b) => a[1] - b[1]);
const reasonOf = new Map(report.leftOut.map((l) => [l.id, l.reason]));
fs.writeFileSync(path.join(here, "retired_numbers.csv"), "number,station,reason\n" + retired
  .map(([id, n]) => `${String(n).padStart(4, "0")},${id},"${(reasonOf.get(id) ?? "no longer in the database").replace(/"/g, "'")}"`)
  .join("\n") + "\n");

// --- The station files -------------------------------------------------------------------------
// Constituent names whose plain reading would take another spectral line.  Kartverket's M(KS)2 is
// M2 + K2 - S2 taken as the upper solar-anomaly line of M2 (Doodson 2 0 1 0 0 -1, the predictor's
// definition); with the parentheses dropped it would read as MKS2 (29.066 degrees per hour), which
// the same records also list.
const CONSTITUENT_NAMES = { kartverket: { "M(KS)2": "H2" } };
const constituentName = (source, name) => CONSTITUENT_NAMES[source]?.[name] ?? name;
for (const [source, names] of Object.entries(CONSTITUENT_NAMES))
  for (const [from, to] of Object.entries(names))
    report.remarks.push({ id: `${source}/*`, name: "every record", what: `constituent ${from} read as ${to}, the MB2 line with the solar perigee` });

const record = (p) => ({
  id: p.s.id,
  number: p.number,
  source: p.source,
  source_id: p.s.source.id,
  source_name: SOURCES[p.source],
  name: p.name,
  country: p.country.name,
  country_code: p.country.code,
  country_numeric: ISO_NUMERIC[p.country.code],
  latitude: p.s.latitude,
  longitude: p.s.longitude,
  timezone: p.s.timezone,
  standard_utc_offset_minutes: p.offset,
  chart_datum: p.datum,
  source_chart_datum: p.s.chart_datum,
  datums: p.s.datums,
  license: p.s.license.type === "cc-by-4.0" ? "CC-BY-4.0" : p.s.license.type,
  license_url: p.s.license.url,
  attribution: p.s.attribution,
  epoch: p.s.epoch ?? null,
  constituents: p.s.harmonic_constituents.map((c) => ({ name: constituentName(p.source, c.name), amplitude: c.amplitude, phase: c.phase })),
});
const pkg = JSON.parse(fs.readFileSync(path.join(here, "node_modules/@neaps/tide-database/package.json"), "utf8"));
const database = `@neaps/tide-database ${pkg.version}`;
const all = [];
for (const [dir, list] of byDirectory) {
  const records = list.map(record);
  all.push(...records.map((r) => ({ ...r, directory: dir })));
  fs.writeFileSync(path.join(out, `${dir}.json`), JSON.stringify({ generator: "export_stations.mjs", database, directory: dir, stations: records }) + "\n");
}
fs.writeFileSync(path.join(out, "world_stations.json"), JSON.stringify({ generator: "export_stations.mjs", database, stations: all }) + "\n");

// --- The build report --------------------------------------------------------------------------
const lines = [];
const put = (t = "") => lines.push(t);
put(`World data set built from ${database} by export_stations.mjs and build_dataset`);
put();
put(`Records in the database: ${stations.length}`);
for (const [why, n] of Object.entries(report.outOfScope).sort()) put(`  not tide stations of their own: ${n} ${why}`);
put(`Reference tide stations: ${inScope.length}`);
put(`  in the data set: ${ports.length}`);
put(`  left out: ${report.leftOut.length}`);
const reasons = {};
for (const l of report.leftOut) { const k = l.reason.replace(/ \(.*|: .*| [0-9].*|same gauge as .*/, (m) => m.startsWith("same") ? "same gauge as another record" : ""); reasons[k] = (reasons[k] ?? 0) + 1; }
for (const [k, n] of Object.entries(reasons).sort((a, b) => b[1] - a[1])) put(`    ${n} ${k}`);
put("  checks of every record (records left out by each):");
const CHECKS = [
  ["no harmonic constants", "no harmonic constants in the database"], ["no M2", "no M2 constituent"],
  ["mean sea level above the chart datum unknown", "mean sea level above the chart datum unknown"],
  ["position out of range", "position out of range"], ["a longitude that repeats the latitude", "repeats the latitude"],
  ["a zone more than 3.5 hours from the longitude's", "disagrees with longitude"],
  ["constants summing to more than 12 m (a range beyond the world's largest tides)", "beyond the world's largest tides"],
  ["a seasonal term over 1 m", "beyond any coast's"],
  ["a seasonal term larger than the semidiurnal tide and three times the neighbours' at an open-sea site", "at an open-sea site"],
];
for (const [what, mark] of CHECKS) put(`    ${report.leftOut.filter((l) => l.reason.includes(mark)).length} ${what}`);
put();
put("Directories (ports, countries):");
for (const [dir, list] of byDirectory)
  put(`  ${dir.padEnd(8)} ${String(list.length).padStart(4)} ports ${String(new Set(list.map((p) => p.country.code)).size).padStart(3)} countries  ${REGIONS[dir] ?? "the default set: the main harbours of the world, then spread over the coasts"}`);
put(`Port numbers: ${assigned.size} in use, highest ${highest}; ${retired.length} retired (retired_numbers.csv), never given again`);
put();
put("Default set (TIDEDATA): the harbours of major_ports.csv and the record taken for each");
for (const line of report.defaultSet) put(`  ${line}`);
put();
put(`The same gauge twice (${report.duplicates.length}): the first record kept, the second left out`);
for (const d of report.duplicates) put(`  ${d.kept} (${d.keptName}) = ${d.dropped} (${d.droppedName}), ${d.metres} m apart`);
put();
put(`Mends (${report.mends.length}):`);
for (const m of report.mends) put(`  ${m.id} (${m.name}): ${m.what}`);
put();
put(`Remarks, nothing changed (${report.remarks.length}):`);
for (const m of report.remarks) put(`  ${m.id} (${m.name}): ${m.what}`);
put();
put(`Left out (${report.leftOut.length}):`);
for (const l of [...report.leftOut].sort((a, b) => a.id.localeCompare(b.id))) put(`  ${l.id} (${l.name}): ${l.reason}`);
fs.writeFileSync(path.join(here, "build_report.txt"), lines.join("\n") + "\n");
console.log(lines.slice(0, 40).join("\n"));
