"use strict";

(() => {
  const title = document.getElementById("title");
  const position = document.getElementById("position");
  const transpose = document.getElementById("transpose");
  const clock = document.getElementById("clock");
  const current = document.getElementById("current");
  const next = document.getElementById("next");
  const nextTitle = document.getElementById("next-title");
  const badge = document.getElementById("blank-badge");
  const status = document.getElementById("status");
  let last = null;

  function screenLines(screen) {
    if (screen.picture) {
      return [[{ w: "(picture)" }]];
    }
    const lines = screen.lines.slice();
    if (screen.heading) {
      lines.unshift([{ w: screen.heading }]);
    }
    return lines;
  }

  function render(s) {
    last = s;
    document.body.classList.toggle("blank", !!s.blank);
    badge.hidden = !s.blank;
    if (!s.running) {
      title.textContent = "No show is running";
      position.textContent = "";
      transpose.textContent = "";
      current.replaceChildren();
      next.replaceChildren();
      nextTitle.textContent = "";
      return;
    }
    const screen = s.current;
    title.textContent = screen.title || (screen.end ? "End of the show" : "");
    position.textContent = screen.screens ? "screen " + screen.screen + " of " + screen.screens : "";
    transpose.textContent = screen.transpose ? "transposed " + (screen.transpose > 0 ? "+" : "") + screen.transpose : "";
    renderLines(current, screenLines(screen));
    const following = s.next;
    nextTitle.textContent = following.title && following.title !== screen.title ? following.title : "";
    renderLines(next, screenLines(following));
    fit();
  }

  function fit() {
    fitText(current, 96, 12);
    fitText(next, 48, 10);
  }

  function tick() {
    const now = new Date();
    clock.textContent = now.toLocaleTimeString([], { hour: "2-digit", minute: "2-digit" });
  }
  tick();
  setInterval(tick, 1000);
  window.addEventListener("resize", () => last && fit());

  Vesperon.wirePairingForm();
  Vesperon.start({
    state: render,
    status(kind) {
      status.textContent = kind === "offline" ? "Not connected: trying again…" : "";
      Vesperon.showPairing(kind === "pair");
    },
  });
})();
