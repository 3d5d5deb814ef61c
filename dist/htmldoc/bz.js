/* The task budget's information tabs: the shares and differences each row
   computes from the values typed in it. */
function BzFormat(x) {
  return (Math.round(x * 100) / 100).toFixed(2).replace('.', ',');
}
function BzRow(el) {
  var m = /_(\d+)$/.exec(el.getAttribute('id') || el.getAttribute('name') || '');
  return m ? m[1] : null;
}
/* The number of a field or cell; one that cannot be read is marked. */
function BzCellValue(id) {
  return HtmlDocReadAmount(document.getElementById(id));
}
/* Only the cells generated empty are written; a missing cell is skipped. */
function BzSet(id, text) {
  var el = document.getElementById(id);
  if (el && el.tagName === 'TD' && el.children.length === 0) el.textContent = text;
}
/* The percentage of part in whole and what is left; empty when either cannot be read
   (the one that cannot is marked). */
function BzShare(part, whole, shareId, diffId, diffSign) {
  BzSet(shareId, part !== null && whole !== null && whole !== 0 ? BzFormat(part / whole * 100) + ' %' : '');
  if (diffId) BzSet(diffId, part !== null && whole !== null ? BzFormat(diffSign * (part - whole)) : '');
}
/* Measure reached against its target: % realizacji (x8) and odchylenie (x9). */
function x7change(el) {
  if (!el) return;
  var r = BzRow(el);
  if (!r) return;
  BzShare(HtmlDocReadAmount(el), BzCellValue('x6_' + r), 'x8_' + r, 'x9_' + r, 1);
}
/* Spending against the plan: % wykonania (x12) and the amount not spent (x13). */
function x11change(el) {
  if (!el) return;
  var r = BzRow(el);
  if (!r) return;
  BzShare(HtmlDocReadAmount(el), BzCellValue('x10_' + r), 'x12_' + r, 'x13_' + r, -1);
}
/* Measure reached against its target on the unit's summary (x17). */
function x16change(el) {
  if (!el) return;
  var r = BzRow(el);
  if (!r) return;
  BzShare(HtmlDocReadAmount(el), BzCellValue('x15_' + r), 'x17_' + r, null, 1);
}
