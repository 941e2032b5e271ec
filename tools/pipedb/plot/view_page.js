// The 3-D page of `pipedb view`: draws the scene of the JSON element
// "pipedb-scene" with three.js, the tubes (view_tubes.js), the symbols
// (view_symbols.js) and the labels (view_labels.js), and runs the camera,
// the view buttons and the row panel. Every text of the model is put into
// the page as text, never as markup.
(function () {
  'use strict';

  var data = JSON.parse(document.getElementById('pipedb-scene').textContent);
  var model = data.model;

  function colourOf(text) { return parseInt(text.slice(1), 16); }
  var PIPE = colourOf(model.pipeColour);
  // Each kind's colour and mark as the scene gives them.
  var KINDS = {}, LETTERS = {};
  data.items.forEach(function (item) {
    KINDS[item.kind] = colourOf(item.colour);
    if (item.mark) LETTERS[item.kind] = item.mark;
  });
  LETTERS.support = LETTERS.support || '?';
  // The colour of a movement, also drawn at an anchor that imposes one.
  var DISPLACED = colourOf(model.displacementColour);
  KINDS.displacement = KINDS.displacement || DISPLACED;

  var vec = PipedbParts.vec, arcPoints = PipedbParts.arcPoints;
  var up = model.zUp ? new THREE.Vector3(0, 0, 1) : new THREE.Vector3(0, 1, 0);
  // The up frame of the views (X east, Y north, Z up) in model axes.
  function fromFrame(x, y, z) {
    return model.zUp ? new THREE.Vector3(x, y, z) : new THREE.Vector3(x, z, -y);
  }

  // -- the model's size, for symbols where a row has no section ------------
  var box = new THREE.Box3();
  Object.keys(data.points).forEach(function (key) { box.expandByPoint(vec(data.points[key].at)); });
  if (box.isEmpty()) box.set(new THREE.Vector3(-1, -1, -1), new THREE.Vector3(1, 1, 1));
  var size = Math.max(box.getSize(new THREE.Vector3()).length(), 1e-6);
  var diameters = data.elements.map(function (e) { return e.outsideDiameter; }).filter(function (d) { return d > 0; });
  diameters.sort(function (a, b) { return a - b; });
  // A tube without a section takes the model's typical size; a symbol is
  // at least a seventieth of the model, so that it shows beside a thin pipe.
  var typicalDiameter = diameters.length ? diameters[Math.floor(diameters.length / 2)] : size / 150;
  var least = size / 70;
  function diameterOf(e) { return e && e.outsideDiameter > 0 ? e.outsideDiameter : typicalDiameter; }

  var three = new THREE.Scene();
  three.background = new THREE.Color(0xffffff);
  var large = data.elements.length > 3000;
  var sides = large ? 8 : 16;
  var pipes = new PipedbParts.TubeBuilder();
  data.elements.forEach(function (e) {
    var r = diameterOf(e) / 2;
    var path = [vec(e.start), vec(e.straightEnd)];
    if (e.bend) path = path.concat(arcPoints(e.bend, large ? 6 : 16).slice(1));
    var radii = path.map(function () { return r; });
    pipes.add(path, radii, sides, up);
  });
  if (data.elements.length) three.add(pipes.mesh(PIPE));

  var symbols = new THREE.Group();
  three.add(symbols);
  var symbolOf = PipedbParts.SymbolMaker(data, { up: up, colours: KINDS, letters: LETTERS, least: least,
                                                 diameterOf: diameterOf, displaced: DISPLACED });
  data.items.forEach(function (item) { symbols.add(symbolOf(item)); });

  three.add(new THREE.AmbientLight(0xffffff, 0.65));
  var light = new THREE.DirectionalLight(0xffffff, 0.75);

  // -- camera and controls ---------------------------------------------------
  var view = document.getElementById('view');
  var renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
  renderer.setPixelRatio(window.devicePixelRatio || 1);
  view.insertBefore(renderer.domElement, view.firstChild);
  var labelCanvas = document.getElementById('labels');
  var camera = new THREE.OrthographicCamera(-1, 1, 1, -1, 0.001, 1000);
  camera.up.copy(up);
  // The light comes from over the viewer's shoulder, whichever way the view turns.
  camera.add(light);
  camera.add(light.target);
  light.position.set(0.3, 0.6, 0);
  light.target.position.set(0, 0, -1);
  three.add(camera);
  var controls = new THREE.OrbitControls(camera, renderer.domElement);
  controls.enableDamping = false;
  controls.screenSpacePanning = true;

  // What a fit must show: the pipe's course and the items, each with room for its symbol.
  var fitPoints = [];
  data.elements.forEach(function (e) {
    fitPoints.push(vec(e.start), vec(e.straightEnd));
    if (e.bend) fitPoints.push(vec(e.bend.far));
  });
  data.items.forEach(function (item) { fitPoints.push(vec(item.at)); });
  Object.keys(data.points).forEach(function (key) { fitPoints.push(vec(data.points[key].at)); });
  var bounds = new THREE.Box3().setFromPoints(fitPoints).expandByScalar(least * 2.5);
  if (bounds.isEmpty()) bounds.copy(box);
  var centre = bounds.getCenter(new THREE.Vector3());
  if (!fitPoints.length) fitPoints.push(centre.clone());
  var radius = Math.max(bounds.getSize(new THREE.Vector3()).length() / 2, 1e-6);
  var width = 1, height = 1;

  function frustum(halfHeight) {
    var aspect = width / height;
    camera.left = -halfHeight * aspect; camera.right = halfHeight * aspect;
    camera.top = halfHeight; camera.bottom = -halfHeight;
    camera.near = radius * 0.01; camera.far = radius * 8;
    camera.updateProjectionMatrix();
  }
  var VIEWS = {
    // The top view looks down from a hair south of the zenith, so that north is up on the screen.
    iso: fromFrame(1, -1, 1), top: fromFrame(0, -1e-4, 1), front: fromFrame(0, -1, 0), side: fromFrame(1, 0, 0)
  };
  // Looks at the model from a direction and fits the whole of it in the view.
  function setView(name) {
    var from = (VIEWS[name] || VIEWS.iso).clone().normalize();
    controls.target.copy(centre);
    camera.position.copy(centre).add(from.multiplyScalar(radius * 4));
    camera.zoom = 1;
    camera.lookAt(centre);
    fit();
  }
  // The smallest frustum that holds them, seen as the camera looks now, with
  // the target at the middle of what it holds.
  function fit() {
    camera.updateMatrixWorld();
    var inverse = camera.matrixWorldInverse, low = new THREE.Vector3(Infinity, Infinity, 0);
    var high = new THREE.Vector3(-Infinity, -Infinity, 0), v = new THREE.Vector3();
    fitPoints.forEach(function (p) {
      v.copy(p).applyMatrix4(inverse);
      low.x = Math.min(low.x, v.x); low.y = Math.min(low.y, v.y);
      high.x = Math.max(high.x, v.x); high.y = Math.max(high.y, v.y);
    });
    var margin = least * 2.5;
    var middle = new THREE.Vector3((low.x + high.x) / 2, (low.y + high.y) / 2, 0);
    var shift = new THREE.Vector3(middle.x, middle.y, 0).applyMatrix4(camera.matrixWorld)
      .sub(new THREE.Vector3(0, 0, 0).applyMatrix4(camera.matrixWorld));
    controls.target.add(shift);
    camera.position.add(shift);
    var aspect = width / height;
    camera.zoom = 1;
    frustum(Math.max((high.y - low.y) / 2 + margin, ((high.x - low.x) / 2 + margin) / aspect, radius * 1e-3) * 1.05);
    controls.update();
    render();
  }

  // -- labels ------------------------------------------------------------------
  var rowPoints = data.rows.map(function (row) { return vec(data.points[row.point].onPipe); });
  // The pipe's course for the labels to keep off: each straight part, and a bend as two chords.
  var course = [];
  data.elements.forEach(function (e) {
    var r = diameterOf(e) / 2;
    course.push([vec(e.start), vec(e.straightEnd), r]);
    if (e.bend) {
      var arc = arcPoints(e.bend, 2);
      course.push([arc[0], arc[1], r], [arc[1], arc[2], r]);
    }
  });
  var screen = new Float32Array(rowPoints.length * 2);
  var showLabels = document.getElementById('show-labels');
  var showItems = document.getElementById('show-items');
  var status = document.getElementById('status');
  var placedLabels = [];

  function projectAll() {
    var v = new THREE.Vector3();
    for (var i = 0; i < rowPoints.length; i++) {
      v.copy(rowPoints[i]).project(camera);
      screen[2 * i] = (v.x + 1) / 2 * width;
      screen[2 * i + 1] = (1 - v.y) / 2 * height;
    }
  }
  function layOutLabels() {
    var g = labelCanvas.getContext('2d');
    var ratio = window.devicePixelRatio || 1;
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    placedLabels = [];
    if (!showLabels.checked) { status.textContent = ''; return; }
    // One label a point (rows that share a point share its label), on the screen.
    var labels = [], seen = {};
    for (var i = 0; i < rowPoints.length; i++) {
      var x = screen[2 * i], y = screen[2 * i + 1], key = data.rows[i].point;
      if (x < 0 || x > width || y < 0 || y > height || seen[key]) continue;
      seen[key] = true;
      labels.push({ text: data.rows[i].label, x: x, y: y, row: i });
    }
    var pixelsPerUnit = height * camera.zoom / (camera.top - camera.bottom), a = new THREE.Vector3(), b = new THREE.Vector3();
    var pipe = course.map(function (c) {
      a.copy(c[0]).project(camera); b.copy(c[1]).project(camera);
      return [(a.x + 1) / 2 * width, (1 - a.y) / 2 * height, (b.x + 1) / 2 * width, (1 - b.y) / 2 * height,
              c[2] * pixelsPerUnit + 1];
    });
    var drawn = PipedbParts.drawLabels(g, width, height, labels, screen, pipe);
    placedLabels = drawn.placed.map(function (p) { return { row: p.label.row, box: p.box, leader: p.leader }; });
    status.textContent = drawn.hidden ? drawn.hidden + ' labels hidden where they would overlap: zoom in to see them' : '';
  }

  // -- axes ----------------------------------------------------------------------
  var axes = document.getElementById('axes');
  var SVG = 'http://www.w3.org/2000/svg';
  function drawAxes() {
    while (axes.firstChild) axes.removeChild(axes.firstChild);
    var m = camera.matrixWorldInverse;
    [['X', [1, 0, 0], '#c0392b'], ['Y', [0, 1, 0], '#27ae60'], ['Z', [0, 0, 1], '#2e86c1']].forEach(function (a) {
      var v = new THREE.Vector3(a[1][0], a[1][1], a[1][2]).transformDirection(m);
      var x = v.x * 30, y = -v.y * 30;
      var line = document.createElementNS(SVG, 'line');
      line.setAttribute('x1', 0); line.setAttribute('y1', 0); line.setAttribute('x2', x); line.setAttribute('y2', y);
      line.setAttribute('stroke', a[2]); line.setAttribute('stroke-width', 2);
      axes.appendChild(line);
      var text = document.createElementNS(SVG, 'text');
      text.setAttribute('x', x * 1.25 - 4); text.setAttribute('y', y * 1.25 + 4);
      text.setAttribute('font-size', 12); text.setAttribute('fill', a[2]);
      text.textContent = a[0];
      axes.appendChild(text);
    });
  }

  // -- rendering -----------------------------------------------------------------
  var lastLayout = 0, layoutPending = null;
  function render() {
    renderer.render(three, camera);
    projectAll();
    drawAxes();
    // A large model's labels wait until the view rests.
    if (lastLayout < 12) { var t0 = performance.now(); layOutLabels(); lastLayout = performance.now() - t0; }
    else {
      clearTimeout(layoutPending);
      layoutPending = setTimeout(function () { var t0 = performance.now(); layOutLabels(); lastLayout = performance.now() - t0; }, 150);
    }
    highlight();
  }
  function resize() {
    width = Math.max(view.clientWidth, 1); height = Math.max(view.clientHeight, 1);
    renderer.setSize(width, height);
    var ratio = window.devicePixelRatio || 1;
    labelCanvas.width = width * ratio; labelCanvas.height = height * ratio;
    labelCanvas.style.width = width + 'px'; labelCanvas.style.height = height + 'px';
    var halfHeight = (camera.top - camera.bottom) / 2 || radius;
    frustum(halfHeight);
  }
  controls.addEventListener('change', render);
  window.addEventListener('resize', function () { resize(); render(); });

  // -- the row panel -------------------------------------------------------------
  var facts = document.getElementById('row-facts');
  var hint = document.getElementById('panel-hint');
  var pinned = -1, hovered = -1;
  function number(v) { return v === null || v === undefined ? 'none' : String(+v.toPrecision(6)); }
  function fact(name, value) {
    var dt = document.createElement('dt'), dd = document.createElement('dd');
    dt.textContent = name; dd.textContent = value;
    facts.appendChild(dt); facts.appendChild(dd);
  }
  function showRow(i) {
    while (facts.firstChild) facts.removeChild(facts.firstChild);
    if (i < 0) { hint.hidden = false; return; }
    hint.hidden = true;
    var row = data.rows[i];
    facts.dataset.position = row.position;
    fact('Label', row.label);
    fact('Position', row.position + (row.kind ? ' (' + row.kind + ')' : ''));
    if (row.coords) fact('Coordinates', row.coords.join(', '));
    fact('Point', row.at.map(number).join(', ') + ' ' + model.lengthUnit);
    if (row.length !== null && row.length !== undefined) fact('Element', number(row.length) + ' ' + model.lengthUnit + ' long');
    fact('Section', row.section ? row.section + ': ' + number(row.outsideDiameter) + ' x ' + number(row.wall) + ' ' +
      model.diameterUnit : 'none');
    fact('Material', row.material || 'none');
    fact('Load case', row.load || 'none');
    fact('Items', row.items.length ? row.items.map(function (it) { return it.kind + (it.label ? ' ' + it.label : ''); }).join('; ') : 'none');
  }
  // The row whose point is nearest to a place on the view, within 10 pixels.
  function rowAt(x, y) {
    var best = -1, bestDistance = 100;
    for (var i = 0; i < rowPoints.length; i++) {
      var dx = screen[2 * i] - x, dy = screen[2 * i + 1] - y, d = dx * dx + dy * dy;
      if (d < bestDistance) { bestDistance = d; best = i; }
    }
    return best;
  }
  var marker = new THREE.Mesh(new THREE.SphereBufferGeometry(1, 16, 12),
    new THREE.MeshBasicMaterial({ color: 0xf1c40f, depthTest: false, transparent: true, opacity: 0.8 }));
  marker.renderOrder = 10;
  marker.visible = false;
  three.add(marker);
  function highlight() {
    var i = pinned >= 0 ? pinned : hovered;
    var wanted = i >= 0;
    if (wanted) {
      marker.position.copy(rowPoints[i]);
      var worldPerPixel = (camera.top - camera.bottom) / camera.zoom / height;
      marker.scale.setScalar(worldPerPixel * 7);
    }
    if (marker.visible !== wanted || wanted) {
      marker.visible = wanted;
      renderer.render(three, camera);
    }
  }
  function place(event) {
    var rect = renderer.domElement.getBoundingClientRect();
    return rowAt(event.clientX - rect.left, event.clientY - rect.top);
  }
  var downAt = null;
  renderer.domElement.addEventListener('pointerdown', function (event) { downAt = [event.clientX, event.clientY]; });
  renderer.domElement.addEventListener('pointerup', function (event) {
    // A click, not the end of a drag.
    if (!downAt || Math.abs(event.clientX - downAt[0]) + Math.abs(event.clientY - downAt[1]) > 4) return;
    pinned = place(event);
    showRow(pinned);
    highlight();
  });
  var moveQueued = false;
  renderer.domElement.addEventListener('pointermove', function (event) {
    if (moveQueued || event.buttons) return;
    moveQueued = true;
    requestAnimationFrame(function () {
      moveQueued = false;
      var i = place(event);
      if (i === hovered) return;
      hovered = i;
      if (pinned < 0) showRow(hovered);
      highlight();
    });
  });

  // -- buttons and toggles ----------------------------------------------------------
  Array.prototype.forEach.call(document.querySelectorAll('#views button'), function (button) {
    button.addEventListener('click', function () {
      if (button.dataset.view === 'fit') fit(); else setView(button.dataset.view);
    });
  });
  showLabels.addEventListener('change', layOutLabels);
  showItems.addEventListener('change', function () { symbols.visible = showItems.checked; render(); });

  // For scripts and tests: the camera, and the views.
  window.pipedbView = {
    camera: camera, controls: controls, renderer: renderer, setView: setView, fit: fit, render: render,
    rowAt: rowAt, labels: function () { return placedLabels; },
    // What each item's symbol is: {kind, point, noDirection: true where it shows a '?'}.
    symbols: function () { return symbols.children.map(function (g) { return g.userData; }); },
    // Turns the view about the model's up axis by `angle` radians and draws it.
    orbit: function (angle) {
      var offset = camera.position.clone().sub(controls.target).applyAxisAngle(up, angle);
      camera.position.copy(controls.target).add(offset);
      camera.lookAt(controls.target);
      render();
    }
  };
  resize();
  setView('iso');
  document.body.dataset.ready = 'true';
})();
