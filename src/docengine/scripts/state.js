/* The user's entries as one comparable text: every field's name and state,
   in page order. The window keeps it as loaded (after filling) and as last
   saved, and compares it on closing. */
function tvFormState() {
  var out = [];
  var skip = {submit: 1, button: 1, image: 1, reset: 1, file: 1};
  document.querySelectorAll('input,textarea,select').forEach(function (el) {
    var t = el.tagName === 'INPUT' ? (el.type || '').toLowerCase() : '';
    if (skip[t]) return;
    var v;
    if (t === 'checkbox' || t === 'radio') v = el.checked ? '1' : '0';
    else if (el.tagName === 'SELECT')
      v = Array.prototype.map.call(el.options, function (o) { return o.selected ? '1' : '0'; }).join('');
    else v = String(el.value);
    out.push([el.name || '', v]);
  });
  return JSON.stringify(out);
}
