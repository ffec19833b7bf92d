// A picture that zooms and scrolls inside its view: fitted to the view until
// the user zooms (Ctrl+wheel, two fingers, or the caller's keys and
// buttons), then kept at the user's zoom across new pictures and resizes
// until fitted again; a drag scrolls it. At 100% the picture's names are as
// large as the text the caller names (textSize, in CSS pixels); Fit enlarges
// a small picture (up to 4 times) but never makes one smaller than 100%.
const LEAST_ZOOM = 0.25;
const MOST_ZOOM = 8;
// Fit enlarges a small picture at most this much: a network of two names
// on a projector's full screen, not names a hand high.
const MOST_FIT = 4;

export function zoomableView(view, textSize) {
  let svg = null;
  let size = { width: 1, height: 1, font: 10 };  // the picture's, in its own units
  let zoom = null;  // null: fitted; else the user's zoom

  // CSS pixels per unit of the picture at 100%.
  const unitAt100 = () => textSize() / size.font;

  // Half a pixel short of the room, so that no rounding brings the scroll
  // bars out.
  function fitZoom() {
    const style = getComputedStyle(view);
    const roomX = view.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 0.5;
    const roomY = view.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom) - 0.5;
    const unit = unitAt100();
    return Math.max(1, Math.min(MOST_FIT, roomX / (size.width * unit), roomY / (size.height * unit)));
  }

  const currentZoom = () => zoom ?? fitZoom();

  function apply() {
    view.dataset.fit = String(zoom === null);
    if (!svg) return;
    const shown = currentZoom();
    const unit = unitAt100() * shown;
    svg.style.width = `${size.width * unit}px`;
    svg.style.height = `${size.height * unit}px`;
    view.dataset.zoom = shown.toFixed(3);
  }

  // The zoom multiplied by factor, the point at (x, y) on the screen (the
  // middle of the view when not given) staying where it is.
  function zoomBy(factor, x, y) {
    if (!svg) return;
    const before = currentZoom();
    const after = Math.min(MOST_ZOOM, Math.max(LEAST_ZOOM, before * factor));
    const box = view.getBoundingClientRect();
    const atX = (x ?? box.left + box.width / 2) - box.left;
    const atY = (y ?? box.top + box.height / 2) - box.top;
    const pointX = view.scrollLeft + atX;
    const pointY = view.scrollTop + atY;
    zoom = after;
    apply();
    view.scrollLeft = pointX * (after / before) - atX;
    view.scrollTop = pointY * (after / before) - atY;
  }

  function fit() {
    zoom = null;
    apply();
  }

  // Ctrl+wheel (and a touchpad's pinch, which the browser gives as one).
  view.addEventListener('wheel', (e) => {
    if (!e.ctrlKey) return;
    e.preventDefault();
    zoomBy(Math.exp(-e.deltaY / 300), e.clientX, e.clientY);
  }, { passive: false });

  // One pointer drags the picture; two pinch it. The view's touch-action
  // (kovira.css) keeps the browser from scrolling or zooming the page.
  const pointers = new Map();
  let pinch = null;
  // The two pointers' distance and middle.
  function spread() {
    const [a, b] = [...pointers.values()];
    return { distance: Math.hypot(a.x - b.x, a.y - b.y), x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  }
  view.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    view.setPointerCapture(e.pointerId);
    pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    pinch = pointers.size === 2 ? spread() : null;
    view.classList.add('dragging');
  });
  view.addEventListener('pointermove', (e) => {
    const last = pointers.get(e.pointerId);
    if (!last) return;
    if (pointers.size === 1) {
      view.scrollLeft -= e.clientX - last.x;
      view.scrollTop -= e.clientY - last.y;
    }
    pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (pointers.size === 2 && pinch) {
      const now = spread();
      if (pinch.distance > 0 && now.distance > 0) zoomBy(now.distance / pinch.distance, now.x, now.y);
      pinch = now;
    }
  });
  const pointerGone = (e) => {
    pointers.delete(e.pointerId);
    pinch = pointers.size === 2 ? spread() : null;
    if (pointers.size === 0) view.classList.remove('dragging');
  };
  view.addEventListener('pointerup', pointerGone);
  view.addEventListener('pointercancel', pointerGone);

  // A fitted picture is fitted again when the view's size changes (the
  // window, full screen); a zoomed one keeps its zoom.
  new ResizeObserver(apply).observe(view);

  return {
    // A picture laid out by Graphviz (its units are points, its names in
    // the DOT text's font size), or none; it goes into holder.
    show(picture, holder) {
      svg = picture;
      holder.replaceChildren(...(svg ? [svg] : []));
      if (!svg) return;
      const [, , width, height] = (svg.getAttribute('viewBox') ?? '').split(/[\s,]+/).map(Number);
      const font = Number(svg.querySelector('g.node text')?.getAttribute('font-size')) || 10;
      size = { width: width || 1, height: height || 1, font };
      svg.removeAttribute('width');
      svg.removeAttribute('height');
      apply();
    },
    // The size of the text at 100% changed: drawn again at the same zoom.
    resized: apply,
    zoomBy,
    fit,
    // Pixels for the picture at 100%: its width and height.
    sizeAt100() {
      const unit = unitAt100();
      return { width: size.width * unit, height: size.height * unit };
    },
  };
}
