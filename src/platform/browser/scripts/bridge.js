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

  /* A submit or image button is a command of the program (a picker): the
     page never submits; the program hears the button's name, its "data"
     and where it stands. */
  document.addEventListener('click', function (e) {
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
