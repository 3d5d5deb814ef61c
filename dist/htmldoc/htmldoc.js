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
