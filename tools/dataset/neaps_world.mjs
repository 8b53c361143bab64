// Writes the high and low waters that @neaps/tide-predictor gives for every bundled port, from the
// database record the port was built from, for March and September 2026 (UTC): once from the
// whole record and once without the constituents the predictor defines differently from the
// program's table.  compare_with_neaps reads the file and sets the program's engine against it.
//   node neaps_world.mjs STATIONS.json OUT.json     (STATIONS.json: export_stations.mjs's world_stations.json)
import { stationsById } from "@neaps/tide-database";
import { useStation } from "@neaps/tide-predictor";
import fs from "node:fs";

const [input, output] = process.argv.slice(2);
if (!input || !output) throw new Error("usage: node neaps_world.mjs STATIONS.json OUT.json");
// The predictor's M3 and S3 arguments are 180 degrees from the table's, its M1 is another line,
// and so are its 3N2 and 3L2.
const LEFT_OUT = ["M3", "S3", "M1", "3N2", "3L2"];
const MONTHS = [["2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z"], ["2026-09-01T00:00:00Z", "2026-10-01T00:00:00Z"]];

const iso = (d) => d.toISOString().replace(/\.\d{3}Z$/, "Z");
const row = (e) => [iso(e.time), Number(e.level.toFixed(4)), e.high ? "H" : "L"];
const ports = JSON.parse(fs.readFileSync(input, "utf8")).stations;
const out = [];
for (const p of ports) {
  const station = stationsById.get(p.id);
  if (!station) throw new Error(`${p.id} is not in the database`);
  const common = { ...station, harmonic_constituents: station.harmonic_constituents.filter((c) => !LEFT_OUT.includes(c.name)) };
  const whole = [], same = [];
  for (const [start, end] of MONTHS) {
    const range = { start: new Date(start), end: new Date(end) };
    whole.push(...useStation(station).getExtremesPrediction(range).extremes.map(row));
    same.push(...useStation(common).getExtremesPrediction(range).extremes.map(row));
  }
  const left = station.harmonic_constituents.filter((c) => LEFT_OUT.includes(c.name)).reduce((a, c) => a + c.amplitude, 0);
  out.push({ number: p.number, directory: p.directory, station: p.id, name: p.name, msl_above_datum: p.datums.MSL - p.datums[p.source_chart_datum],
    left_out_amplitude: Number(left.toFixed(4)), extremes: whole, extremes_common: same });
}
fs.writeFileSync(output, JSON.stringify({ generator: "neaps_world.mjs", months: MONTHS, left_out_of_extremes_common: LEFT_OUT, ports: out }) + "\n");
console.log(`${out.length} ports`);
