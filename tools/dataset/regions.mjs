// The regional data directories: each port not in the default set goes to one of them, by its
// country and, in the United States, its state or coast.
export const REGIONS = {
  ALASKA: "Alaska",
  USAWEST: "United States Pacific coast: California, Oregon, Washington",
  USAGULF: "United States Gulf coast: Mississippi, Louisiana, Texas",
  FLORIDA: "Florida and Alabama",
  USAEAST: "United States Atlantic coast from Pennsylvania to Georgia",
  USANEAST: "United States Atlantic coast from Maine to New Jersey",
  CANADA: "Canada",
  CARIB: "Mexico, Central America, the Caribbean, Bermuda and the Bahamas",
  SAMERICA: "South America and the South Atlantic islands",
  BRITAIN: "Britain, Ireland, the Isle of Man and the Channel Islands",
  EUROPE: "Atlantic and Mediterranean Europe: France, Belgium, the Netherlands, Iberia, Italy",
  NORTHEUR: "Germany, Scandinavia, the Baltic, Iceland, Greenland and Svalbard",
  AFRICA: "Africa and its islands",
  ASIA: "Asia from the Red Sea and the Gulf to Japan",
  AUSTRAL: "Australia and New Zealand",
  PACIFIC: "Hawaii and the islands of the Pacific",
  ANTARCT: "Antarctica",
};

const BY_COUNTRY = {
  CANADA: ["CA", "PM"],
  CARIB: ["MX", "GT", "BZ", "SV", "HN", "NI", "CR", "PA", "CU", "JM", "HT", "DO", "PR", "VI", "VG", "AI", "AG", "KN",
    "MS", "GP", "DM", "MQ", "LC", "VC", "BB", "GD", "TT", "AW", "CW", "SX", "BQ", "MF", "BL", "KY", "TC", "BS", "BM"],
  SAMERICA: ["CO", "VE", "GY", "SR", "GF", "BR", "UY", "AR", "CL", "PE", "EC", "FK", "GS"],
  BRITAIN: ["GB", "IE", "IM", "JE", "GG"],
  EUROPE: ["FR", "BE", "NL", "ES", "PT", "IT", "MC", "GI", "MT", "HR", "SI", "ME", "AL", "GR", "CY", "TR", "LU"],
  NORTHEUR: ["DE", "DK", "NO", "SE", "FI", "AX", "PL", "LT", "LV", "EE", "RU", "IS", "FO", "GL", "SJ"],
  AFRICA: ["MA", "DZ", "TN", "LY", "EG", "SD", "ER", "DJ", "SO", "KE", "TZ", "MZ", "ZA", "NA", "AO", "CG", "CD", "GA",
    "CM", "GQ", "ST", "NG", "BJ", "TG", "GH", "CI", "LR", "SL", "GN", "GW", "SN", "GM", "MR", "EH", "CV", "SH", "MG",
    "MU", "RE", "YT", "KM", "SC", "TF"],
  ASIA: ["SA", "YE", "OM", "AE", "QA", "BH", "KW", "IQ", "IR", "PK", "IN", "LK", "MV", "BD", "MM", "TH", "KH", "VN",
    "MY", "SG", "ID", "BN", "PH", "CN", "HK", "MO", "TW", "KR", "KP", "JP", "TL", "IO", "IL", "JO", "LB", "SY"],
  AUSTRAL: ["AU", "NZ", "NF", "CC", "CX", "HM"],
  PACIFIC: ["GU", "MP", "AS", "UM", "PW", "FM", "MH", "KI", "NR", "TV", "SB", "VU", "NC", "FJ", "TO", "WS", "WF", "CK",
    "NU", "PF", "PN", "PG", "TK"],
  ANTARCT: ["AQ"],
};
const US_STATES = {
  ALASKA: ["AK"], USAWEST: ["CA", "OR", "WA"], PACIFIC: ["HI"], USAGULF: ["MS", "LA", "TX"], FLORIDA: ["FL", "AL"],
  USAEAST: ["PA", "DE", "MD", "DC", "VA", "NC", "SC", "GA"], USANEAST: ["ME", "NH", "MA", "RI", "CT", "NY", "NJ", "VT"],
};

// A United States port with no state on record: by its position.
function usRegionByPosition(s) {
  if (s.longitude < -130 && s.latitude > 50) return "ALASKA";
  if (s.longitude < -140 || s.longitude > 130) return "PACIFIC";
  if (s.longitude < -115) return "USAWEST";
  if (s.longitude < -88.5) return "USAGULF";
  if (s.latitude < 31) return "FLORIDA";
  return s.latitude > 40.5 ? "USANEAST" : "USAEAST";
}

export function regionOf(p) {
  const code = p.country.code;
  if (code === "US") {
    const state = (p.s.region_code ?? "").replace(/^US-/, "");
    for (const [region, states] of Object.entries(US_STATES)) if (states.includes(state)) return region;
    return usRegionByPosition(p.s);
  }
  for (const [region, countries] of Object.entries(BY_COUNTRY)) if (countries.includes(code)) return region;
  throw new Error(`${p.s.id}: no region for country ${code}`);
}
