/* The page as it is written to a file: the saved copy, and the frozen copy
   that every print and export (print, PDF, Word, HTML) is made from.

   What the paper holds is decided here, once, in the live page: whatever
   the page does not show, or its print rules leave out, is not in the
   frozen copy (tvLeftOut). The copy does not rely on the program that reads
   it to understand styles (LibreOffice shows rows hidden by
   "display: none"): what is left out is not there. Numbers the page shows
   (a row's number among the shown rows, sums) are its text, and come out
   as shown. */

/* The elements of the body that are not printed: those the program leaves
   out of every paper (notPrinted, a selector of PaperRules:
   DocumentComposer::NotPrinted decides it, in one place), and those a print rule of the page's own
   hides ("display: none" or "visibility: hidden" inside "@media print", in
   sheets linked or imported for print). */
function tvNotPrinted(notPrinted) {
  var selectors = [];
  function forPrint(media) {
    if (!media) return false;
    for (var i = 0; i < media.length; ++i) {
      var m = String(media[i]).trim().toLowerCase();
      if (m === 'print' || m.indexOf('print ') === 0 || m.indexOf('only print') === 0) return true;
    }
    return false;
  }
  function hides(style) {
    return style.getPropertyValue('display').trim() === 'none'
        || style.getPropertyValue('visibility').trim() === 'hidden';
  }
  function rules(list, print) {
    for (var i = 0; i < list.length; ++i) {
      var r = list[i];
      if (r.type === CSSRule.STYLE_RULE) {
        if (print && hides(r.style)) selectors.push(r.selectorText);
      } else if (r.type === CSSRule.MEDIA_RULE) {
        rules(r.cssRules, print || forPrint(r.media));
      } else if (r.type === CSSRule.IMPORT_RULE) {
        if (r.styleSheet) sheet(r.styleSheet, print || forPrint(r.media));
      } else if (r.cssRules) {
        rules(r.cssRules, print); // @supports and the like
      }
    }
  }
  function sheet(s, print) {
    if (s.disabled) return;
    var list;
    try { list = s.cssRules; } catch (e) { return; } // a sheet the page may not read
    if (list) rules(list, print || forPrint(s.media));
  }
  Array.prototype.forEach.call(document.styleSheets, function (s) { sheet(s, false); });
  (document.adoptedStyleSheets || []).forEach(function (s) { sheet(s, false); });
  if (notPrinted) selectors.push(notPrinted);
  var out = new Set();
  selectors.forEach(function (sel) {
    try {
      document.body.querySelectorAll(sel).forEach(function (el) { out.add(el); });
    } catch (e) {} // a selector the page cannot match (a pseudo-element)
  });
  return out;
}

/* Whether an element of the live page is left out of the paper: the page
   does not show it (display none; hidden, with nothing inside shown
   again), or a print rule leaves it out. Answers 'out', 'text' (hidden, but
   something inside is shown: only its own text goes) or ''. Style sheets
   and links in the body stay: they are not shown, but style what is. */
function tvLeftOut(el, notPrinted) {
  if (el.tagName === 'STYLE' || el.tagName === 'LINK') return '';
  if (notPrinted.has(el)) return 'out';
  if (el.tagName === 'BR' || el.tagName === 'WBR') return ''; // goes only with what holds it
  var cs = getComputedStyle(el);
  if (cs.display === 'none') return 'out';
  if (cs.visibility === 'hidden' || cs.visibility === 'collapse') {
    var shownInside = Array.prototype.some.call(el.getElementsByTagName('*'), function (d) {
      return getComputedStyle(d).visibility === 'visible';
    });
    return shownInside ? 'text' : 'out';
  }
  return '';
}

/* The width of one dot of the page's text. */
var tvDot = 0;
function tvDotWidth() {
  if (!tvDot) {
    var probe = document.createElement('span');
    probe.style.position = 'absolute';
    probe.style.visibility = 'hidden';
    probe.textContent = '..........';
    document.body.appendChild(probe);
    tvDot = probe.getBoundingClientRect().width / 10 || 4;
    probe.remove();
  }
  return tvDot;
}

/* Whether an empty field is a blank of the paper that is filled in by hand
   (a name, a date, a place of a form line): one in the running text, in a
   table that lays out a form ("doc"), or beside its label; not a cell of a
   table's rows. */
function tvFormBlank(src) {
  var td = src.closest('td');
  if (!td) return true;
  var table = td.closest('table');
  if (table && table.classList.contains('doc')) return true;
  return Array.prototype.some.call(td.parentNode.children, function (c) { return c.classList.contains('label'); });
}

/* The frozen form of one field, as the page shows it: a check box or radio
   button as "[X]" or "[ ]", a list as the text of its chosen entry, a text
   as its lines, an empty one-line field of a form line as the dotted line
   one writes on (rules: PaperRules); buttons are not on paper (null). */
function tvFrozenField(src, rules) {
  var skip = {submit: 1, button: 1, image: 1, reset: 1, file: 1, hidden: 1};
  var type = src.tagName === 'INPUT' ? (src.type || '').toLowerCase() : '';
  if (src.tagName === 'BUTTON' || skip[type]) return null;
  if (type === 'checkbox' || type === 'radio') {
    var box = document.createElement('font');
    box.className = 'check';
    box.textContent = src.checked ? '[X]' : '[ ]';
    return box;
  }
  var v = src.tagName === 'SELECT'
    ? Array.prototype.map.call(src.selectedOptions, function (o) { return o.text; }).join(', ')
    : String(src.value || '');
  var text = document.createDocumentFragment();
  if (!v && src.tagName === 'INPUT' && rules && tvFormBlank(src)) {
    /* As long as the field is on the page, between a date's blank and a
       name's. */
    var dots = Math.round(src.getBoundingClientRect().width / tvDotWidth());
    dots = Math.max(rules.dateBlank.length, Math.min(rules.blank.length, dots || rules.blank.length));
    text.appendChild(document.createTextNode(rules.blank.charAt(0).repeat(dots)));
    return text;
  }
  if (!v) text.appendChild(document.createTextNode('\u00a0'));
  v.split('\n').forEach(function (line, n) {
    if (n) text.appendChild(document.createElement('br'));
    if (line) text.appendChild(document.createTextNode(line));
  });
  return text;
}

/* freeze false: the state of every field is copied into the page's
   attributes, so that the body's HTML carries it; answers the body, the
   fields' state and the count of the user's changes.
   freeze true: the body as the paper shows it (above), its fields replaced
   by their values, its scripts and forms removed.
   Answers JSON: {ok, body, state, changes} or {ok: false, error}. */
function tvSnapshot(freeze, rules) {
  try {
    if (!document.body) return JSON.stringify({ok: false, error: 'Strona nie ma treści.'});
    var skip = {submit: 1, button: 1, image: 1, reset: 1, file: 1};
    var fields = 'input,textarea,select,button';
    var live = document.body.querySelectorAll(fields);
    live.forEach(function (el) {
      if (el.tagName === 'INPUT') {
        var t = (el.type || '').toLowerCase();
        if (t === 'checkbox' || t === 'radio') {
          if (el.checked) el.setAttribute('checked', 'checked'); else el.removeAttribute('checked');
        } else if (!skip[t]) {
          el.setAttribute('value', el.value);
        }
      } else if (el.tagName === 'TEXTAREA') {
        el.textContent = el.value;
      } else if (el.tagName === 'SELECT') {
        for (var k = 0; k < el.options.length; ++k) {
          var o = el.options[k];
          if (o.selected) o.setAttribute('selected', 'selected'); else o.removeAttribute('selected');
        }
      }
    });
    if (!freeze)
      return JSON.stringify({ok: true, body: document.body.innerHTML, state: tvFormState(), changes: window.tvChanges || 0});

    /* The clone has the live page's elements in the same order: each is
       judged on its live twin, whose styles are computed. */
    var clone = document.body.cloneNode(true);
    var liveAll = Array.prototype.slice.call(document.body.getElementsByTagName('*'));
    var cloneAll = Array.prototype.slice.call(clone.getElementsByTagName('*'));
    var frozen = clone.querySelectorAll(fields);
    var leftOut = tvNotPrinted(rules && rules.notPrinted);
    var dropped = new Set(), textless = [];
    for (var i = 0; i < liveAll.length && i < cloneAll.length; ++i) {
      var out = tvLeftOut(liveAll[i], leftOut);
      if (out === 'out') {
        dropped.add(cloneAll[i]);
        i += liveAll[i].getElementsByTagName('*').length; // what is inside goes with it
      } else if (out === 'text') {
        textless.push(cloneAll[i]);
      }
    }
    for (var f = 0; f < frozen.length && f < live.length; ++f) {
      var dst = frozen[f];
      if (dropped.has(dst)) continue;
      var rep = tvFrozenField(live[f], rules);
      if (rep) dst.parentNode.replaceChild(rep, dst); else dst.parentNode.removeChild(dst);
    }
    dropped.forEach(function (el) { el.remove(); });
    textless.forEach(function (el) {
      Array.prototype.slice.call(el.childNodes).forEach(function (n) { if (n.nodeType === 3) n.remove(); });
    });
    clone.querySelectorAll('script').forEach(function (s) { s.remove(); });
    clone.querySelectorAll('form').forEach(function (form) {
      while (form.firstChild) form.parentNode.insertBefore(form.firstChild, form);
      form.remove();
    });
    return JSON.stringify({ok: true, body: clone.innerHTML});
  } catch (e) {
    return JSON.stringify({ok: false, error: String(e)});
  }
}
