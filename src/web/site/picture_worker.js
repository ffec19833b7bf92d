// Lays out the network's DOT text with Graphviz in WebAssembly, away from the
// page's own thread: a large network can take Graphviz minutes, and the page
// must answer meanwhile. The page ends the worker when it takes too long.
let viz = null;

self.addEventListener('message', async ({ data: { dot } }) => {
  try {
    viz ??= await import('./viz-standalone.mjs').then((module) => module.instance());
    self.postMessage({ svg: viz.renderString(dot, { format: 'svg' }) });
  } catch (error) {
    viz = null;  // the page ends this worker; the next picture has a new one
    self.postMessage({ error: error?.message ?? String(error) });
  }
});
