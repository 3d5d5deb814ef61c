/* The program's part of every document page, run in a script world of its
   own before the page's own scripts (after qwebchannel.js): it is never in
   the page's HTML, and the page cannot reach it. */

(function () {
  /* While the page is parsed its body stays hidden: a generated document of
     a few hundred rows was otherwise laid out and painted again at every
     pause of the parser (dozens of times), which cost far more than the
     parse itself. The sheet is the document's own, never in its HTML, and
     goes once the page is parsed: the page is laid out once, whole. */
  try {
    var hidden = new CSSStyleSheet();
    hidden.replaceSync('body { display: none !important; }');
    /* A text box's size comes from its rows and width, never from its text:
       the text of the boxes out of view is laid out only when they come
       into view. A form of a few thousand boxes was otherwise laid out
       whole before it was shown (the larger part of its opening), and the
       page looks the same either way. */
    var lazyBoxes = new CSSStyleSheet();
    lazyBoxes.replaceSync('textarea { content-visibility: auto; }');
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([hidden, lazyBoxes]);
    document.addEventListener('DOMContentLoaded', function () {
      document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) { return s !== hidden; });
    }, true);
  } catch (e) {}
})();

(function () {
  var bridge = null;
  var channel = new QWebChannel(qt.webChannelTransport, function (ch) {
    bridge = ch.objects.bridge;
    if (window.tvChanges) bridge.changed(window.tvChanges);
    /* This part may run more than once in one page, and only one of its
       channels comes up: row deletes ask through the one that did. A row
       delete pressed before it was up asks now. */
    var ask = bridge;
    window.tvAskRowDelete = function (number, text) { ask.deleteRow(number, text); };
    if (window.tvPendingAsk) window.tvAskRowDelete(window.tvPendingAsk[0], window.tvPendingAsk[1]);
    window.tvPendingAsk = null;
  });
  /* A document loaded into a view in place of another may still hear the
     answer to a call the one before it made: nobody here waits for it. */
  var answer = channel.handleResponse;
  channel.handleResponse = function (message) {
    if (message && typeof channel.execCallbacks[message.id] === 'function') answer(message);
  };

  /* The current value of the field a button's command names
     ("_date_x8_3" names x8_3). */
  function fieldOf(name) {
    var m = /^_[^_]+_(.+)$/.exec(name || '');
    if (!m) return '';
    var els = document.getElementsByName(m[1]);
    return els.length && els[0].value !== undefined ? String(els[0].value) : '';
  }

  /* Every change of the user counts (typing, choices, the page's own row
     buttons): the program knows whether anything is unsaved should the
     page process end. */
  window.tvChanges = 0;
  function changed() {
    window.tvChanges++;
    if (bridge) bridge.changed(window.tvChanges);
  }
  document.addEventListener('input', changed, true);
  document.addEventListener('change', changed, true);

  /* A row of a document's table goes only with the program's question: the
     page's own delete button (any that calls DelRowTable) is held here, the
     program asks naming the row by its number and first text, "Nie" being
     the default, and on "Tak" the button is pressed again and let through. */
  function isRowDelete(el) {
    return !!el && /\bDelRowTable\s*\(/.test(el.getAttribute('onclick') || '');
  }
  function rowNumber(tr) {
    var cell = tr.cells.length ? tr.cells[0] : null;
    if (cell && !cell.querySelector('input, textarea, select, button')) {
      var m = /^\s*(\d+)\.?\s*$/.exec(cell.textContent);
      if (m) return m[1];
    }
    var els = tr.querySelectorAll('[name]');
    for (var i = 0; i < els.length; i++) {
      var n = /_(\d+)$/.exec(els[i].getAttribute('name'));
      if (n) return n[1];
    }
    return '';
  }
  function rowText(tr) {
    var text = '';
    var fields = tr.querySelectorAll('textarea, select, input');
    for (var i = 0; i < fields.length && !text; i++) {
      var f = fields[i];
      var type = (f.getAttribute('type') || 'text').toLowerCase();
      if (f.tagName === 'SELECT') text = f.selectedIndex > 0 ? f.options[f.selectedIndex].text : '';
      else if (f.tagName === 'TEXTAREA' || type === 'text') text = f.value || '';
      text = text.replace(/\s+/g, ' ').trim();
    }
    for (var c = 1; c < tr.cells.length && !text; c++) {
      if (tr.cells[c].querySelector('input, textarea, select, button')) continue;
      text = tr.cells[c].textContent.replace(/\s+/g, ' ').trim();
    }
    return text.length > 80 ? text.slice(0, 79) + '\u2026' : text;
  }
  window.tvAnswerRowDelete = function (yes) {
    var button = window.tvPendingRow;
    window.tvPendingRow = null;
    if (!yes || !button || !button.isConnected) return false;
    /* Pressed again, marked as answered: the page's own handler runs. */
    button.setAttribute('data-tv-confirmed', '1');
    try {
      button.click();
    } finally {
      button.removeAttribute('data-tv-confirmed');
    }
    return true;
  };
  document.addEventListener('click', function (e) {
    var del = e.target && e.target.closest ? e.target.closest('button, input') : null;
    if (!isRowDelete(del)) return;
    e.preventDefault();
    if (del.getAttribute('data-tv-confirmed')) {
      changed();
      return;
    }
    e.stopImmediatePropagation();
    e.stopPropagation();
    var tr = del.closest('tr');
    if (!tr) return;
    window.tvPendingRow = del;
    if (window.tvAskRowDelete) window.tvAskRowDelete(rowNumber(tr), rowText(tr));
    else window.tvPendingAsk = [rowNumber(tr), rowText(tr)];
  }, true);

  /* A submit or image button is a command of the program (a picker): the
     page never submits; the program hears the button's name, its "data"
     and where it stands. */
  document.addEventListener('click', function (e) {
    if (isRowDelete(e.target && e.target.closest ? e.target.closest('button, input') : null)) return;
    var t = e.target && e.target.closest ? e.target.closest('input[type=submit],input[type=image],button') : null;
    if (e.target && e.target.closest && e.target.closest('button,input[type=button]')) changed();
    if (!t) return;
    e.preventDefault();
    if (!bridge) return;
    var r = t.getBoundingClientRect();
    var name = t.getAttribute('name') || '';
    bridge.command(name, t.getAttribute('data') || '', r.left, r.top, r.width, r.height, fieldOf(name));
  }, true);
  document.addEventListener('submit', function (e) { e.preventDefault(); }, true);
  /* Enter in a one-line field submits nothing. */
  document.addEventListener('keydown', function (e) {
    var t = e.target;
    if (e.key === 'Enter' && t && t.tagName === 'INPUT') e.preventDefault();
  }, true);
})();
