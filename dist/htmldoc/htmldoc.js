/* Page functions shared by the document templates (linked in the head as
   program_dir://htmldoc/htmldoc.js, so that the row scripts written into
   the body can call them while the page parses).

   Table rows carry their row number at the end of their control names
   (x3_2, table1_namex1_2, _date_x8_2, table1_del_row_x1_2) and of their
   ids (table1_tr_2, x6_2). The program reads the rows back by these
   numbers, so adding and deleting rows keeps them dense: 1, 2, 3 ...
   A hidden prototype row (class "prototype") may stand in a table: its
   names end with "#IDX#", which the program never reads. */

/* A text area grows while it has the focus. */
function AreaOver(el) {
  if (!el) return;
  if (!el.getAttribute('data-rows')) {
    el.setAttribute('data-rows', el.getAttribute('rows') || '2');
  }
  var rows = parseInt(el.getAttribute('data-rows'), 10) || 2;
  el.setAttribute('rows', String(Math.max(rows * 2, 12)));
}

function AreaOut(el) {
  if (!el) return;
  var rows = el.getAttribute('data-rows');
  if (rows) {
    el.setAttribute('rows', rows);
    el.removeAttribute('data-rows');
  }
}

/* The row number that the names and ids of a row end with; 0 for rows
   without numbered controls (headings, sums, the prototype). */
function HtmlDocRowIndex(tr) {
  if (!tr || HtmlDocIsPrototype(tr)) return 0;
  var els = tr.querySelectorAll('input[name], textarea[name], select[name]');
  for (var i = 0; i < els.length; i++) {
    var m = /_(\d+)$/.exec(els[i].getAttribute('name'));
    if (m) return parseInt(m[1], 10);
  }
  return 0;
}

function HtmlDocIsPrototype(tr) {
  return (' ' + (tr.className || '') + ' ').indexOf(' prototype ') >= 0;
}

/* The first cell shows the row's number, perhaps shifted (2 for row 1)
   and perhaps followed by a dot: the cell's number and its shift. */
function HtmlDocNumberCell(tr) {
  var cell = tr.cells.length ? tr.cells[0] : null;
  if (!cell || cell.querySelector('input, textarea, select')) return null;
  var m = /^\s*(\d+)(\.?)\s*$/.exec(cell.textContent);
  return m ? { cell: cell, number: parseInt(m[1], 10), dot: m[2] } : null;
}

function HtmlDocRenameAttr(el, attr, from, to) {
  var v = el.getAttribute(attr);
  if (v === null) return;
  var nv = v.replace(from, to);
  if (nv !== v) el.setAttribute(attr, nv);
}

/* Gives a row the number to: every name, id and def ending with the old
   number (or with "#IDX#") ends with the new one. */
function HtmlDocRenumberRow(tr, from, to, shift, dot) {
  var pattern = from === null ? /#IDX#$/ : new RegExp('_' + from + '$');
  var replacement = from === null ? String(to) : '_' + to;
  var els = [tr].concat(Array.prototype.slice.call(tr.querySelectorAll('[name], [id], [def]')));
  for (var i = 0; i < els.length; i++) {
    HtmlDocRenameAttr(els[i], 'name', pattern, replacement);
    HtmlDocRenameAttr(els[i], 'id', pattern, replacement);
    HtmlDocRenameAttr(els[i], 'def', pattern, replacement);
  }
  var num = HtmlDocNumberCell(tr);
  if (num && shift !== null) num.cell.textContent = String(to + shift) + (dot || '');
}

/* The numbered rows of a table section, in order. */
function HtmlDocNumberedRows(section) {
  var rows = [];
  for (var i = 0; i < section.rows.length; i++) {
    if (HtmlDocRowIndex(section.rows[i]) > 0) rows.push(section.rows[i]);
  }
  return rows;
}

/* Deletes the row of the clicked button and numbers the remaining rows
   again from 1. */
function DelRowTable(button) {
  if (window.event && window.event.preventDefault) window.event.preventDefault();
  var tr = button ? button.closest('tr') : null;
  if (!tr || !tr.parentNode) return false;
  var section = tr.parentNode;
  section.removeChild(tr);
  var rows = HtmlDocNumberedRows(section);
  for (var i = 0; i < rows.length; i++) {
    var from = HtmlDocRowIndex(rows[i]);
    var num = HtmlDocNumberCell(rows[i]);
    HtmlDocRenumberRow(rows[i], from, i + 1, num ? num.number - from : null, num ? num.dot : '');
  }
  return false;
}

/* The table section that holds the rows: ref is the table, its id, an
   element inside it, or a button whose data-table names the table. */
function HtmlDocRowSection(ref) {
  var table = null;
  if (typeof ref === 'string') {
    table = document.getElementById(ref);
  } else if (ref && ref.getAttribute && ref.getAttribute('data-table')) {
    table = document.getElementById(ref.getAttribute('data-table'));
  } else if (ref) {
    table = ref.tagName === 'TABLE' ? ref : ref.closest('table');
  }
  if (!table) return null;
  for (var i = 0; i < table.tBodies.length; i++) {
    var body = table.tBodies[i];
    if (HtmlDocNumberedRows(body).length || body.querySelector('tr.prototype')) return body;
  }
  return table.tBodies.length ? table.tBodies[0] : null;
}

function HtmlDocClearRow(tr) {
  var els = tr.querySelectorAll('input, textarea, select');
  for (var i = 0; i < els.length; i++) {
    var el = els[i];
    var type = (el.getAttribute('type') || '').toLowerCase();
    if (el.tagName === 'TEXTAREA') {
      el.value = '';
      el.textContent = '';
    } else if (el.tagName === 'SELECT') {
      for (var k = 0; k < el.options.length; k++) el.options[k].removeAttribute('selected');
      el.selectedIndex = 0;
    } else if (type === 'radio') {
      el.checked = false;
      el.removeAttribute('checked');
    } else if (type !== 'submit' && type !== 'button') {
      el.value = '';
      el.removeAttribute('value');
    }
  }
  /* Cells that a page function fills (id ending with the row number). */
  var cells = tr.querySelectorAll('td[id]');
  for (var j = 0; j < cells.length; j++) {
    if (!cells[j].querySelector('input, textarea, select')) cells[j].textContent = '';
  }
}

/* Adds an empty row below the last one: a copy of the prototype row when
   the table has one, else of the last row. Returns the new row. */
function AddRowTable(ref) {
  if (window.event && window.event.preventDefault) window.event.preventDefault();
  var section = HtmlDocRowSection(ref);
  if (!section) return null;
  var rows = HtmlDocNumberedRows(section);
  var proto = section.querySelector('tr.prototype');
  var source = proto || (rows.length ? rows[rows.length - 1] : null);
  if (!source) return null;
  var next = rows.length + 1;
  var tr = source.cloneNode(true);
  var shift = 0, dot = '';
  var from = null;
  if (proto) {
    tr.className = tr.className.replace(/\bprototype\b/, '').replace(/^\s+|\s+$/g, '');
    if (!tr.className) tr.removeAttribute('class');
    tr.style.display = '';
    if (!tr.getAttribute('style')) tr.removeAttribute('style');
    /* data-shift: how much the shown number exceeds the row number. */
    shift = parseInt(tr.getAttribute('data-shift') || '0', 10) || 0;
    var cell = tr.cells.length ? tr.cells[0] : null;
    if (cell && !cell.querySelector('input, textarea, select')) {
      dot = cell.textContent.indexOf('.') >= 0 ? '.' : '';
      cell.textContent = String(next + shift) + dot;
    }
  } else {
    from = HtmlDocRowIndex(source);
    var num = HtmlDocNumberCell(source);
    if (num) { shift = num.number - from; dot = num.dot; }
  }
  HtmlDocRenumberRow(tr, from, next, shift, dot);
  HtmlDocClearRow(tr);
  var after = rows.length ? rows[rows.length - 1] : proto;
  section.insertBefore(tr, after.nextSibling);
  var first = tr.querySelector('input[type=text], input:not([type]), textarea, select');
  if (first && first.focus) first.focus();
  return tr;
}

/* A survey's sums under its table (cells sum_0 .. sum_2) follow the answers
   (radio groups x2_<n> valued 0, 1, 2) as they are marked. */
function CountAnswers() {
  var totals = [0, 0, 0];
  var radios = document.querySelectorAll('input[type=radio]');
  for (var i = 0; i < radios.length; i++) {
    if (!radios[i].checked || !/^x2_\d+$/.test(radios[i].name)) continue;
    var v = parseInt(radios[i].value, 10);
    if (v >= 0 && v <= 2) totals[v]++;
  }
  for (var k = 0; k <= 2; k++) {
    var el = document.getElementById('sum_' + k);
    if (el) el.textContent = String(totals[k]);
  }
}

function FollowAnswers() {
  document.addEventListener('change', function (e) {
    if (e.target && /^x2_\d+$/.test(e.target.name || '')) CountAnswers();
  });
}

/* An amount (or any decimal) as the user types it, read as the program
   reads it (Amount::Decimal): a decimal comma or point, thousands grouped
   by blanks, apostrophes or dots ("1 000,50", "1.000,50"), a trailing
   "zł" or "PLN", "100,-", an exponent on an ungrouped number. null when
   nothing is typed, NaN when the text is no number. */
function HtmlDocAmount(text) {
  var t = String(text === undefined || text === null ? '' : text);
  if (/^\s*$/.test(t)) return null;
  var spaceGrouped = /\d[\s']+\d/.test(t);
  var s = t.replace(/[\s']/g, '').replace(/(zł|zl|pln)\.?$/i, '');
  if (/[,.]-$/.test(s)) s = s.slice(0, -2);
  var negative = false;
  if (s.charAt(0) === '-' || s.charAt(0) === '\u2212') {
    negative = true;
    s = s.slice(1);
  } else if (s.charAt(0) === '+') {
    s = s.slice(1);
  }
  var exponent = 0;
  var m = /[eE]([+-]?\d{1,4})$/.exec(s);
  if (m && !spaceGrouped) {
    exponent = parseInt(m[1], 10);
    s = s.slice(0, m.index);
  }
  if (!/^[0-9][0-9.,]*$/.test(s)) return NaN;
  var commas = (s.match(/,/g) || []).length, dots = (s.match(/\./g) || []).length;
  var decimal = '', group = '';
  if (commas && dots) {
    decimal = s.lastIndexOf(',') > s.lastIndexOf('.') ? ',' : '.';
    group = decimal === ',' ? '.' : ',';
    if ((decimal === ',' ? commas : dots) !== 1) return NaN;
  } else if (commas === 1) {
    decimal = ',';
  } else if (dots === 1) {
    /* "12.500" is twelve thousand five hundred; "12.50", "0.500" and
       "1234.567" are decimal. */
    var at = s.indexOf('.');
    var thousands = !spaceGrouped && exponent === 0 && s.length - at - 1 === 3 && at <= 3 && s.charAt(0) !== '0';
    if (thousands) group = '.'; else decimal = '.';
  } else if (commas > 1) {
    group = ',';
  } else if (dots > 1) {
    group = '.';
  }
  var whole = s, fraction = '';
  if (decimal) {
    var d = s.lastIndexOf(decimal);
    whole = s.slice(0, d);
    fraction = s.slice(d + 1);
  }
  if (group && whole.indexOf(group) >= 0) {
    if (exponent !== 0) return NaN;
    var parts = whole.split(group);
    if (!parts[0].length || parts[0].length > 3) return NaN;
    for (var i = 1; i < parts.length; i++) {
      if (parts[i].length !== 3) return NaN;
    }
    whole = parts.join('');
  }
  if (!whole.length || /[.,]/.test(whole)) return NaN;
  var v = parseFloat(whole + (fraction ? '.' + fraction : '') + (exponent ? 'e' + exponent : ''));
  if (!isFinite(v)) return NaN;
  return negative && v !== 0 ? -v : v;
}

/* Marks a field or cell whose amount cannot be read (or clears the mark):
   the class amount_unreadable of htmldoc.css and a hint. */
function HtmlDocMarkAmount(el, unreadable) {
  if (!el || !el.classList) return;
  var hint = 'Nie można odczytać tej kwoty. Wpisz ją cyframi, np. 1 000,50.';
  if (unreadable) {
    el.classList.add('amount_unreadable');
    el.setAttribute('title', hint);
  } else if (el.classList.contains('amount_unreadable')) {
    el.classList.remove('amount_unreadable');
    if (el.getAttribute('title') === hint) el.removeAttribute('title');
  }
}

/* Reads the amount of a field or cell and marks it when it cannot be read:
   the number, or null when nothing usable is there. */
function HtmlDocReadAmount(el) {
  if (!el) return null;
  var v = HtmlDocAmount(el.tagName === 'INPUT' || el.tagName === 'TEXTAREA' ? el.value : el.textContent);
  HtmlDocMarkAmount(el, v !== null && isNaN(v));
  return v === null || isNaN(v) ? null : v;
}

/* Column totals: a cell with data-sum="x4_" shows the sum of the amounts
   in the fields x4_1, x4_2 ... with two decimals; fields that cannot be
   read are marked and left out, and the cell says how many. */
function HtmlDocColumnSums() {
  var cells = document.querySelectorAll('[data-sum]');
  for (var c = 0; c < cells.length; c++) {
    var prefix = cells[c].getAttribute('data-sum');
    var sum = 0, unreadable = 0;
    var els = document.querySelectorAll('input[name^="' + prefix + '"], textarea[name^="' + prefix + '"]');
    for (var i = 0; i < els.length; i++) {
      if (els[i].name.slice(prefix.length).search(/^\d+$/) < 0) continue;
      var v = HtmlDocAmount(els[i].value);
      var bad = v !== null && isNaN(v);
      HtmlDocMarkAmount(els[i], bad);
      if (bad) unreadable++;
      else if (v !== null) sum += v;
    }
    var cell = cells[c];
    cell.textContent = (Math.round(sum * 100) / 100).toFixed(2).replace('.', ',');
    if (unreadable) {
      cell.appendChild(document.createElement('br'));
      var note = document.createElement('span');
      note.className = 'amount_note';
      note.textContent = 'Pominięto nieczytelne kwoty (zaznaczone): ' + unreadable;
      cell.appendChild(note);
    }
  }
}

/* Once the page is there: totals follow what is typed (after any handler
   of the page itself), and lists whose rows were numbered from 2 in copies
   saved by older versions are numbered from 1 like every list. */
document.addEventListener('DOMContentLoaded', function () {
  /* Copies of the cost sheet saved by older versions: totals by id only. */
  var old = document.querySelectorAll('td[id^="suma_"]');
  for (var k = 0; k < old.length; k++) {
    var n = /^suma_(\d+)$/.exec(old[k].id);
    if (n && !old[k].getAttribute('data-sum')) old[k].setAttribute('data-sum', 'x' + n[1] + '_');
  }
  if (document.querySelector('[data-sum]')) {
    var later = function () { setTimeout(HtmlDocColumnSums, 0); };
    later();
    document.addEventListener('input', later);
    document.addEventListener('click', later);
  }
  var protos = document.querySelectorAll('tr.prototype[data-shift]');
  for (var p = 0; p < protos.length; p++) {
    if ((parseInt(protos[p].getAttribute('data-shift'), 10) || 0) === 0) continue;
    protos[p].setAttribute('data-shift', '0');
    var rows = HtmlDocNumberedRows(protos[p].parentNode);
    for (var r = 0; r < rows.length; r++) {
      var num = HtmlDocNumberCell(rows[r]);
      if (num) num.cell.textContent = String(HtmlDocRowIndex(rows[r])) + num.dot;
    }
  }
});
