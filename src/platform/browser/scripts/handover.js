/* Hands a document to a ready page: its head (scripts given as text, run
   in order as the parser would; stylesheets given as text in place of their
   links, in force before the body is laid out; the program's stylesheet is
   there already), then its body, parsed once and put in place whole, its
   scripts run in order; then the page hears that its document is there.

   p: {htmlTag, head, bodyTag, body, scripts: {address: text},
       styles: {address: text}}.
   Answers "ok", or why the page could not take it (a body loading scripts
   from files, whose order only the parser keeps): the document is then
   loaded from its file. */
function tvHandOver(p) {
  try {
    if (window.tvHanded || !document.body || document.body.firstElementChild || document.body.textContent.trim())
      return 'used';
    var range = document.createRange();
    range.selectNodeContents(document.head);
    var head = range.createContextualFragment(p.head);
    var nodes = Array.prototype.slice.call(head.childNodes);
    for (var i = 0; i < nodes.length; ++i)
      if (nodes[i].tagName === 'SCRIPT' && nodes[i].hasAttribute('src') && !(nodes[i].getAttribute('src') in p.scripts))
        return 'script';
    range.selectNodeContents(document.body);
    var body = range.createContextualFragment(p.body);
    if (body.querySelector('script[src]'))
      return 'script';
    var parsed = new DOMParser().parseFromString(p.htmlTag + '<head></head>' + p.bodyTag + '</body></html>', 'text/html');
    window.tvHanded = true;
    function copyAttributes(from, to) {
      Array.prototype.forEach.call(from.attributes, function (a) { to.setAttribute(a.name, a.value); });
    }
    var present = {};
    Array.prototype.forEach.call(document.head.querySelectorAll('link[href]'), function (l) { present[l.href] = true; });
    for (var k = 0; k < nodes.length; ++k) {
      var n = nodes[k];
      if (n.tagName === 'META' && n.hasAttribute('charset')) continue;
      if (n.tagName === 'LINK' && present[n.href]) continue;
      if (n.tagName === 'LINK' && n.getAttribute('href') in p.styles && n.rel.trim().toLowerCase() === 'stylesheet'
          && !n.hasAttribute('disabled')) {
        var st = document.createElement('style');
        if (n.hasAttribute('media')) st.setAttribute('media', n.getAttribute('media'));
        st.textContent = p.styles[n.getAttribute('href')];
        n = st;
      }
      if (n.tagName === 'SCRIPT' && n.hasAttribute('src')) {
        var s = document.createElement('script');
        copyAttributes(n, s);
        s.removeAttribute('src');
        s.text = p.scripts[n.getAttribute('src')];
        n = s;
      }
      document.head.appendChild(n);
    }
    copyAttributes(parsed.documentElement, document.documentElement);
    copyAttributes(parsed.body, document.body);
    document.body.appendChild(body);
    document.dispatchEvent(new Event('DOMContentLoaded', {bubbles: true}));
    window.dispatchEvent(new Event('load'));
    return 'ok';
  } catch (e) {
    return 'error: ' + e;
  }
}
