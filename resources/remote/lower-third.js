"use strict";

(() => {
  const band = document.getElementById("band");
  const words = document.getElementById("words");

  Vesperon.wirePairingForm();
  Vesperon.start({
    state(s) {
      const text = s.running && !s.blank ? s.lowerThird || "" : "";
      words.textContent = text;
      band.hidden = text === "";
    },
    status(kind) {
      Vesperon.showPairing(kind === "pair");
      if (kind === "offline") {
        band.hidden = true;
      }
    },
  });
})();
