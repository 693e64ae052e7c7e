"use strict";

(() => {
  const title = document.getElementById("title");
  const position = document.getElementById("position");
  const status = document.getElementById("status");
  const current = document.getElementById("current");
  const songs = document.getElementById("songs");
  const blank = document.getElementById("blank");
  const controls = document.getElementById("controls");
  let state = null;

  function render(s) {
    state = s;
    if (!s.running) {
      title.textContent = "No show is running";
      position.textContent = "";
      current.textContent = "";
    } else {
      const screen = s.current;
      title.textContent = screen.title || (screen.end ? "End of the show" : "");
      position.textContent = screen.screens ? "screen " + screen.screen + " of " + screen.screens : "";
      current.textContent = s.blank ? "(blank)" : [screen.heading, screen.text].filter(Boolean).join("\n");
    }
    blank.textContent = s.blank ? "Unblank" : "Blank";
    blank.classList.toggle("active", !!s.blank);
    songs.replaceChildren();
    s.songs.forEach((name, index) => {
      const item = document.createElement("li");
      const button = document.createElement("button");
      button.textContent = name;
      button.dataset.item = String(index + 1);
      if (s.running && s.current.item === index + 1) {
        button.classList.add("current");
        button.setAttribute("aria-current", "true");
      }
      item.append(button);
      songs.append(item);
    });
  }

  document.querySelector(".buttons").addEventListener("click", (event) => {
    const button = event.target.closest("button");
    if (!button) {
      return;
    }
    const type = button.dataset.type;
    if (type === "blank") {
      Vesperon.send("blank", { on: !(state && state.blank) });
    } else if (type === "transpose") {
      Vesperon.send("transpose", { steps: Number(button.dataset.steps) });
    } else {
      Vesperon.send(type);
    }
  });

  songs.addEventListener("click", (event) => {
    const button = event.target.closest("button");
    if (button) {
      Vesperon.send("goto", { item: Number(button.dataset.item) });
    }
  });

  const words = {
    connected: "Connected",
    paired: "Connected",
    watching: "Watching only: pair to control",
    pair: "Pair with the PIN",
    offline: "Not connected: trying again…",
  };
  Vesperon.wirePairingForm();
  Vesperon.start({
    state: render,
    status(kind) {
      status.textContent = words[kind] || "";
      status.dataset.kind = kind;
      const mustPair = kind === "pair" || kind === "watching";
      Vesperon.showPairing(mustPair);
      // The buttons only once they can work.
      if (mustPair) {
        controls.hidden = true;
      } else if (kind === "paired") {
        controls.hidden = false;
      }
    },
    reply(message) {
      if (message.type === "error") {
        status.textContent = message.message;
      }
    },
  });
})();
