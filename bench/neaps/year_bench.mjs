// Times the npm tide predictor in process, warm: a year of high and low waters and a year of
// 10-minute heights for one station, the work `korvanel tides` and `korvanel heights` do.
// Usage: node year_bench.mjs STATION_ID YEAR [DAYS]   prints the best milliseconds of each and the counts
import { stations } from "@neaps/tide-database";
import { useStation } from "@neaps/tide-predictor";

const [id = "9414290", year = "2026", days = "365"] = process.argv.slice(2);
const station = stations.find((s) => s.source.id === id || s.id === id);
if (!station) throw new Error(`no station ${id} in @neaps/tide-database`);
const start = new Date(`${year}-01-01T00:00:00Z`);
const end = new Date(start.getTime() + Number(days) * 86400e3);
const TenMinutes = 600;
const WarmRuns = 3, TimedRuns = 10;

const predictor = useStation(station);
const tides = () => predictor.getExtremesPrediction({ start, end }).extremes.length;
const heights = () => predictor.getTimelinePrediction({ start, end, timeFidelity: TenMinutes }).timeline.length;
// The fastest of the timed runs, as the shell script takes the program's.
const timed = (work) => {
  for (let i = 0; i < WarmRuns; i++) work();
  let best = Infinity, count = 0;
  for (let i = 0; i < TimedRuns; i++) {
    const t0 = process.hrtime.bigint();
    count = work();
    best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
  }
  return { ms: best, count };
};
const t = timed(tides), h = timed(heights);
console.log(`${t.ms.toFixed(2)} ${h.ms.toFixed(2)} ${t.count} ${h.count}`);
