// The search page: ports come up as one types, and "Nearest to me" when the browser may tell
// its position.  Without this script the form still searches on Enter.
"use strict";
(function () {
  const form = document.getElementById("search");
  const input = document.getElementById("q");
  const list = document.getElementById("results");
  const status = document.getElementById("status");
  const nearButton = document.getElementById("near");
  const MostListed = 50;
  const TypingPauseMs = 150;
  let latest = 0;
  let timer = 0;

  function show(ports, message) {
    list.replaceChildren();
    for (const p of ports.slice(0, MostListed)) {
      const item = document.createElement("li");
      const link = document.createElement("a");
      link.href = "/ports/" + encodeURIComponent(p.number);
      link.textContent = p.number + " " + p.name;
      item.append(link);
      if (p.country) item.append(", " + p.country);
      if (p.distance_km !== undefined) item.append(" (" + p.distance_km.toFixed(1) + " km)");
      list.append(item);
    }
    status.textContent = message;
  }

  async function look(query) {
    const asked = ++latest;
    try {
      const response = await fetch("/api/ports?" + query, { headers: { Accept: "application/json" } });
      const body = await response.json();
      if (asked !== latest) return;  // a later search has been typed
      if (!response.ok) return show([], body.message);
      const n = body.ports.length;
      show(body.ports, n + (n === 1 ? " port" : " ports") + " found" + (n > MostListed ? ", the first " + MostListed + " shown" : ""));
    } catch (e) {
      if (asked === latest) show([], "The server could not be reached.");
    }
  }

  input.addEventListener("input", function () {
    clearTimeout(timer);
    const text = input.value.trim();
    if (text === "") { latest++; return show([], ""); }
    timer = setTimeout(function () { look("q=" + encodeURIComponent(text)); }, TypingPauseMs);
  });
  form.addEventListener("submit", function (event) {
    const text = input.value.trim();
    if (text === "") return;
    event.preventDefault();
    clearTimeout(timer);
    look("q=" + encodeURIComponent(text));
  });

  if ("geolocation" in navigator) {
    nearButton.hidden = false;
    nearButton.addEventListener("click", function () {
      status.textContent = "Asking for your position...";
      navigator.geolocation.getCurrentPosition(
        function (where) {
          look("near=" + where.coords.latitude.toFixed(4) + "," + where.coords.longitude.toFixed(4));
        },
        function () { status.textContent = "Your position is not available; type a name instead."; },
        { maximumAge: 600000, timeout: 10000 });
    });
  }
})();
