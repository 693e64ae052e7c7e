// The pages' one connection to Vesperon: pairing with the PIN, the WebSocket
// with its hello, reconnecting, and sending commands with the device's token.
"use strict";

const Vesperon = (() => {
  const tokenKey = "vesperon-token:" + location.host;
  let socket = null;
  let nextId = 1;
  let retryMs = 500;
  let handlers = { state() {}, status() {}, reply() {} };

  function token() {
    try {
      return localStorage.getItem(tokenKey) || "";
    } catch (e) {
      return "";
    }
  }

  function setToken(value) {
    try {
      if (value) {
        localStorage.setItem(tokenKey, value);
      } else {
        localStorage.removeItem(tokenKey);
      }
    } catch (e) {
      // Private windows may refuse storage: the token lives for this page.
    }
    memoryToken = value;
  }
  let memoryToken = token();

  async function pair(pin, device) {
    const response = await fetch("/pair", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ pin: pin, device: device }),
    });
    const answer = await response.json().catch(() => ({}));
    if (response.ok && answer.token) {
      setToken(answer.token);
      reconnect();
      return { ok: true };
    }
    const words = {
      "wrong-pin": "Wrong PIN. Read it again on the operator's screen.",
      "locked-out": "Too many wrong PINs. Try again in " + (answer.retryAfter || 60) + " seconds.",
      "too-many-devices": "Too many devices are paired. Drop one on the operator's screen.",
    };
    return { ok: false, message: words[answer.error] || "Pairing failed." };
  }

  function send(type, extra) {
    if (!socket || socket.readyState !== WebSocket.OPEN) {
      return 0;
    }
    const message = Object.assign({ type: type, id: nextId++ }, extra || {});
    if (memoryToken) {
      message.token = memoryToken;
    }
    socket.send(JSON.stringify(message));
    return message.id;
  }

  function open() {
    socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/ws");
    socket.onopen = () => {
      retryMs = 500;
      handlers.status("connected");
      const hello = { type: "hello" };
      if (memoryToken) {
        hello.token = memoryToken;
      }
      socket.send(JSON.stringify(hello));
    };
    socket.onmessage = (event) => {
      let message;
      try {
        message = JSON.parse(event.data);
      } catch (e) {
        return;
      }
      if (message.type === "state") {
        handlers.state(message);
      } else if (message.type === "welcome") {
        handlers.status(message.control ? "paired" : "watching");
      } else if (message.type === "error" && message.error === "not-paired") {
        setToken("");
        handlers.status("pair");
      } else {
        handlers.reply(message);
      }
    };
    socket.onclose = () => {
      socket = null;
      handlers.status("offline");
      setTimeout(open, retryMs);
      retryMs = Math.min(retryMs * 2, 5000);
    };
  }

  function reconnect() {
    if (socket) {
      socket.onclose = null;
      socket.close();
      socket = null;
    }
    open();
  }

  function start(given) {
    handlers = Object.assign(handlers, given);
    open();
  }

  // The pairing form every page shows while it has no token: made here,
  // after the page's header.
  function makePairingForm() {
    const form = document.createElement("form");
    form.id = "pairing";
    form.hidden = true;
    const intro = document.createElement("p");
    intro.textContent = "Type the PIN shown on the operator's screen under Tools > Remote and Stage.";
    const field = (label, name, attributes) => {
      const wrapper = document.createElement("label");
      wrapper.append(label + " ");
      const input = document.createElement("input");
      input.name = name;
      for (const [key, value] of Object.entries(attributes)) {
        input.setAttribute(key, value);
      }
      wrapper.append(input);
      return wrapper;
    };
    const button = document.createElement("button");
    button.type = "submit";
    button.textContent = "Pair";
    const note = document.createElement("p");
    note.className = "note";
    note.setAttribute("role", "alert");
    form.append(intro,
      field("PIN", "pin", { inputmode: "numeric", autocomplete: "off", maxlength: "6", pattern: "[0-9]{6}", required: "" }),
      field("This device", "device", { maxlength: "60", placeholder: "e.g. Worship leader's phone" }),
      button, note);
    const header = document.querySelector("body > header");
    if (header) {
      header.after(form);
    } else {
      document.body.prepend(form);
    }
    return form;
  }

  function wirePairingForm(onPaired) {
    const form = makePairingForm();
    form.addEventListener("submit", async (event) => {
      event.preventDefault();
      const pin = form.querySelector("[name=pin]").value.trim();
      const device = form.querySelector("[name=device]").value.trim();
      const note = form.querySelector(".note");
      note.textContent = "";
      const result = await pair(pin, device);
      if (result.ok) {
        form.hidden = true;
        if (onPaired) {
          onPaired();
        }
      } else {
        note.textContent = result.message;
      }
    });
  }

  function showPairing(visible) {
    const form = document.getElementById("pairing");
    if (form) {
      form.hidden = !visible;
    }
  }

  return { start, send, pair, wirePairingForm, showPairing };
})();

// One screen's words as the show places chords: each chord stands over the
// words that follow it.
function renderLines(container, lines) {
  container.replaceChildren();
  for (const pieces of lines) {
    const line = document.createElement("div");
    line.className = "line";
    const hasChords = pieces.some((p) => p.c !== undefined);
    if (hasChords) {
      line.classList.add("with-chords");
    }
    for (const piece of pieces) {
      if (piece.bar) {
        const bar = document.createElement("span");
        bar.className = "bar";
        line.append(bar);
      } else if (piece.i !== undefined) {
        const symbol = document.createElement("span");
        symbol.className = "inline-chord";
        symbol.textContent = piece.i;
        line.append(symbol);
      } else if (hasChords) {
        const segment = document.createElement("span");
        segment.className = "segment";
        const chord = document.createElement("span");
        chord.className = "chord";
        chord.textContent = piece.c === undefined ? "\u00a0" : piece.c || "\u00a0";
        const words = document.createElement("span");
        words.className = "words";
        words.textContent = piece.w || "\u00a0";
        segment.append(chord, words);
        line.append(segment);
      } else {
        line.append(document.createTextNode(piece.w || ""));
      }
    }
    if (!line.childNodes.length) {
      line.textContent = "\u00a0";
    }
    container.append(line);
  }
}

// The largest type at which the box's content fits it, found by halving.
function fitText(box, largestPx, smallestPx) {
  let low = smallestPx;
  let high = largestPx;
  box.style.fontSize = high + "px";
  if (box.scrollHeight <= box.clientHeight && box.scrollWidth <= box.clientWidth) {
    return;
  }
  for (let i = 0; i < 12 && high - low > 1; ++i) {
    const middle = Math.floor((low + high) / 2);
    box.style.fontSize = middle + "px";
    if (box.scrollHeight <= box.clientHeight && box.scrollWidth <= box.clientWidth) {
      low = middle;
    } else {
      high = middle;
    }
  }
  box.style.fontSize = low + "px";
}
