/* Writes field values by the rules of the templates: "rb_" fields check the
   radio button with that number, "cbx_" fields are ticked by "checked" (never
   unticked), other fields take the value or, when appending, get it on a new
   line below their text.

   ops: [[name, value, append], ...]. notify: the page hears each field
   written as changed, as if the user had changed it (a picked value), so
   that its own handlers follow. Answers the fields' state (tvFormState). */
function tvFill(ops, notify) {
  ops.forEach(function (op) {
    try {
      var name = op[0], v = op[1], append = op[2];
      var els = document.getElementsByName(name);
      if (!els.length) return;
      if (name.indexOf('rb_') === 0) {
        var i = parseInt(v, 10);
        if (!isNaN(i) && els[i]) els[i].checked = true;
      } else if (name.indexOf('cbx_') === 0 && els[0].type === 'checkbox') {
        if (v === 'checked') els[0].checked = true;
      } else {
        if (append) { var cur = els[0].value || ''; v = cur ? cur + '\n' + v : v; }
        els[0].value = v;
      }
      if (notify) els[0].dispatchEvent(new Event('change', {bubbles: true}));
    } catch (e) {}
  });
  return tvFormState();
}
