// Writes tests/dataset/fixtures/neaps_extremes.json: the high and low waters of March 2026 (UTC)
// that @neaps/tide-predictor gives for a few bundled ports of different tidal regimes, each from
// the @neaps/tide-database station record the port was built from, once from the whole record and
// once without the constituents the predictor defines differently from the program's table.  The
// dataset test predicts the same month with the program's engine from the bundled files and compares.
// Run after `npm install` in this folder:  node neaps_fixture.mjs
import { stations } from "@neaps/tide-database";
import { useStation } from "@neaps/tide-predictor";
import fs from "node:fs";

// Source station ids (as PORTS.TXT lists them) and the regime each stands for.
const PORTS = [
  ["brest-822-fra-uhslc_fd", "semidiurnal"],
  ["newlyn-new-gbr-bodc", "semidiurnal"],
  ["newport-npo-gbr-bodc", "semidiurnal, very large range"],
  ["derby-dydby01-aus-bom", "semidiurnal, large range and large M4"],
  ["moulmein-906-mmr-uhslc_fd", "shallow water: M4 + MS4 = 0.39 M2"],
  ["bournemouth-bou-gbr-bodc", "shallow water: M4 + MS4 = 0.75 M2, double low waters"],
  ["9414290", "mixed, mainly semidiurnal"],
  ["tanjong_pagar-699-sgp-uhslc_fd", "mixed, mainly semidiurnal"],
  ["victoria_harbour_bc-7120-can-meds", "mixed, mainly diurnal"],
  ["beihai-636a-chn-uhslc_rq", "mixed, mainly diurnal"],
  ["karumba-63580-aus-bom", "diurnal"],
  ["hon_dau-650a-vnm-uhslc_rq", "diurnal"],
  ["8773037", "tiny tides"],
  ["kalix_storon-2157-swe-smhi", "tiny tides (M2 of 1 mm)"],
];
// The predictor's M3 and S3 arguments are 180 degrees from the table's, its M1 is another line
// (speed 14.49669 against 14.49205 degrees per hour) and its 3N2 and 3L2 are other lines as well.
const LEFT_OUT = ["M3", "S3", "M1", "3N2", "3L2"];
const START = new Date("2026-03-01T00:00:00Z");
const END = new Date("2026-04-01T00:00:00Z");

const here = new URL(".", import.meta.url);
// The world index: every bundled port with its source station and directory.
const csvRows = (text) => {
  const rows = [[""]];
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i], row = rows[rows.length - 1];
    if (quoted) {
      if (c !== '"') row[row.length - 1] += c;
      else if (text[i + 1] === '"') row[row.length - 1] += text[++i];
      else quoted = false;
    } else if (c === '"') quoted = true;
    else if (c === ",") row.push("");
    else if (c === "\n") rows.push([""]);
    else if (c !== "\r") row[row.length - 1] += c;
  }
  return rows.filter((r) => r.length > 1);
};
const [header, ...portRows] = csvRows(fs.readFileSync(new URL("../../data/PORTS.TXT", here), "utf8"));
const column = Object.fromEntries(header.map((name, i) => [name, i]));
const bundled = new Map(portRows.map((f) => [f[column.station], { number: Number(f[column.number]), name: f[column.name] }]));
const bySourceId = new Map(stations.filter((s) => s.type === "reference" && s.kind === "tide").map((s) => [s.source.id, s]));

const iso = (d) => d.toISOString().replace(/\.\d{3}Z$/, "Z");
const row = (e) => [iso(e.time), Number(e.level.toFixed(4)), e.high ? "H" : "L"];
const out = [];
for (const [sourceId, regime] of PORTS) {
  const port = bundled.get(sourceId);
  const station = bySourceId.get(sourceId);
  if (!port || !station) throw new Error(`${sourceId} is not in the bundled set or the database`);
  // Predicting in the station's chart datum adds MSL above that datum, which is also the
  // bundled port's mean level, so the two sides' heights share one datum.
  const prediction = useStation(station).getExtremesPrediction({ start: START, end: END });
  const common = useStation({ ...station, harmonic_constituents: station.harmonic_constituents.filter((c) => !LEFT_OUT.includes(c.name)) })
    .getExtremesPrediction({ start: START, end: END });
  out.push({
    port: port.number,
    name: port.name,
    station: station.id,
    regime,
    datum: `metres above ${prediction.datum} (chart datum); MSL is ${(station.datums.MSL - station.datums[prediction.datum]).toFixed(4)} m above it`,
    msl_above_datum: station.datums.MSL - station.datums[prediction.datum],
    extremes: prediction.extremes.map(row),
    extremes_common: common.extremes.map(row),
  });
}

const version = (pkg) => JSON.parse(fs.readFileSync(new URL(`node_modules/${pkg}/package.json`, here), "utf8")).version;
const target = new URL("../../tests/dataset/fixtures/neaps_extremes.json", here);
fs.mkdirSync(new URL(".", target), { recursive: true });
// One extreme per line keeps the file readable and its diffs small.
const list = (rows) => "[\n" + rows.map((e) => "    " + JSON.stringify(e)).join(",\n") + "\n  ]";
const body = out.map((p) => {
  const { extremes, extremes_common, ...head } = p;
  return "  " + JSON.stringify(head).replace(/}$/, `,\n  "extremes": ${list(extremes)},\n  "extremes_common": ${list(extremes_common)}}`);
}).join(",\n");
fs.writeFileSync(target, `{"generator": "neaps_fixture.mjs", "predictor": "@neaps/tide-predictor ${version("@neaps/tide-predictor")}",
 "database": "@neaps/tide-database ${version("@neaps/tide-database")}", "nodal_corrections": "predictor default",
 "start": "${iso(START)}", "end": "${iso(END)}", "extreme": ["time UTC", "metres above datum", "H high, L low"],
 "left_out_of_extremes_common": ${JSON.stringify(LEFT_OUT)},
 "ports": [
${body}
]}
`);
console.log(out.map((p) => `${String(p.port).padStart(4, "0")} ${p.name}: ${p.extremes.length} extremes, ${p.extremes_common.length} without ${LEFT_OUT.join(" ")}`).join("\n"));
