// The port page: a change of date, days, units, clock or method shows it at once, and the
// calendar link becomes a subscription (webcal:) to this server.
"use strict";
(function () {
  const form = document.getElementById("settings");
  for (const control of form.querySelectorAll("select, input")) {
    control.addEventListener("change", function () {
      if (form.checkValidity()) form.submit();
    });
  }
  const subscribe = document.getElementById("subscribe");
  if (subscribe && (location.protocol === "http:" || location.protocol === "https:")) {
    subscribe.href = "webcal://" + location.host + subscribe.getAttribute("href");
  }
})();
