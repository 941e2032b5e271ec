// The 3-D page of `pipedb view`: draws the scene of the JSON element
// "pipedb-scene" with three.js. Pipes are tubes of their outside diameter,
// bends arcs through their tangent points, reducers cones, and each item a
// symbol at its place; labels are drawn on a canvas above the picture,
// facing the viewer, where they overlap neither each other nor a point.
// Every text of the model is put into the page as text, never as markup.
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

  function vec(a) { return new THREE.Vector3(a[0], a[1], a[2]); }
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

  // -- tubes -----------------------------------------------------------------
  // Every tube of the model goes into one geometry (one draw call).
  function TubeBuilder() { this.positions = []; this.normals = []; this.indices = []; }
  TubeBuilder.prototype.add = function (path, radii, sides) {
    var n = path.length;
    if (n < 2) return;
    var tangents = [];
    for (var i = 0; i < n; i++) {
      var t = new THREE.Vector3();
      if (i > 0) t.add(path[i].clone().sub(path[i - 1]).normalize());
      if (i < n - 1) t.add(path[i + 1].clone().sub(path[i]).normalize());
      if (t.lengthSq() < 1e-20) t.set(1, 0, 0);
      tangents.push(t.normalize());
    }
    // A frame carried along the path (parallel transport) keeps the tube untwisted.
    var normal = Math.abs(tangents[0].dot(up)) < 0.9 ? up.clone() : new THREE.Vector3(1, 0, 0);
    normal.sub(tangents[0].clone().multiplyScalar(normal.dot(tangents[0]))).normalize();
    var base = this.positions.length / 3;
    for (i = 0; i < n; i++) {
      if (i > 0) {
        var axis = new THREE.Vector3().crossVectors(tangents[i - 1], tangents[i]);
        if (axis.lengthSq() > 1e-12) {
          var angle = Math.acos(Math.max(-1, Math.min(1, tangents[i - 1].dot(tangents[i]))));
          normal.applyAxisAngle(axis.normalize(), angle);
        }
      }
      var binormal = new THREE.Vector3().crossVectors(tangents[i], normal).normalize();
      for (var s = 0; s < sides; s++) {
        var a = 2 * Math.PI * s / sides;
        var dx = Math.cos(a) * normal.x + Math.sin(a) * binormal.x;
        var dy = Math.cos(a) * normal.y + Math.sin(a) * binormal.y;
        var dz = Math.cos(a) * normal.z + Math.sin(a) * binormal.z;
        this.positions.push(path[i].x + radii[i] * dx, path[i].y + radii[i] * dy, path[i].z + radii[i] * dz);
        this.normals.push(dx, dy, dz);
      }
    }
    for (i = 0; i < n - 1; i++) {
      for (s = 0; s < sides; s++) {
        var a0 = base + i * sides + s, a1 = base + i * sides + (s + 1) % sides;
        var b0 = a0 + sides, b1 = a1 + sides;
        this.indices.push(a0, a1, b0, a1, b1, b0);
      }
    }
  };
  TubeBuilder.prototype.mesh = function (colour) {
    var geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.Float32BufferAttribute(this.positions, 3));
    geometry.setAttribute('normal', new THREE.Float32BufferAttribute(this.normals, 3));
    geometry.setIndex(this.indices);
    var material = new THREE.MeshLambertMaterial({ color: colour, side: THREE.DoubleSide });
    return new THREE.Mesh(geometry, material);
  };

  function arcPoints(bend, segments) {
    var near = vec(bend.near), far = vec(bend.far), centre = vec(bend.centre);
    var u = near.clone().sub(centre), w = far.clone().sub(centre);
    var angle = u.angleTo(w), points = [];
    for (var i = 0; i <= segments; i++) {
      var t = i / segments;
      if (Math.sin(angle) < 1e-9) { points.push(near.clone().lerp(far, t)); continue; }
      var a = Math.sin((1 - t) * angle) / Math.sin(angle), b = Math.sin(t * angle) / Math.sin(angle);
      points.push(centre.clone().add(u.clone().multiplyScalar(a)).add(w.clone().multiplyScalar(b)));
    }
    return points;
  }

  var three = new THREE.Scene();
  three.background = new THREE.Color(0xffffff);
  var large = data.elements.length > 3000;
  var sides = large ? 8 : 16;
  var pipes = new TubeBuilder();
  data.elements.forEach(function (e) {
    var r = diameterOf(e) / 2;
    var path = [vec(e.start), vec(e.straightEnd)];
    if (e.bend) path = path.concat(arcPoints(e.bend, large ? 6 : 16).slice(1));
    var radii = path.map(function () { return r; });
    pipes.add(path, radii, sides);
  });
  three.add(pipes.mesh(PIPE));

  // -- symbols ---------------------------------------------------------------
  var symbols = new THREE.Group();
  three.add(symbols);
  var materials = {};
  function materialOf(kind) {
    if (!materials[kind]) materials[kind] = new THREE.MeshLambertMaterial({ color: KINDS[kind] || DISPLACED });
    return materials[kind];
  }
  var Y = new THREE.Vector3(0, 1, 0);
  // A mesh whose own y axis points along `direction`, placed at `at`.
  function placed(geometry, kind, at, direction) {
    var mesh = new THREE.Mesh(geometry, materialOf(kind));
    mesh.position.copy(at);
    if (direction && direction.lengthSq() > 0) mesh.quaternion.setFromUnitVectors(Y, direction.clone().normalize());
    return mesh;
  }
  // An arrow of length `length` along `direction` whose tip is at `tip`.
  function arrow(kind, tip, direction, length, thickness) {
    var group = new THREE.Group();
    var d = direction.clone().normalize();
    var head = Math.min(length * 0.35, thickness * 3);
    var shaft = new THREE.CylinderBufferGeometry(thickness / 2, thickness / 2, length - head, 8);
    group.add(placed(shaft, kind, tip.clone().sub(d.clone().multiplyScalar(head + (length - head) / 2)), d));
    var cone = new THREE.ConeBufferGeometry(thickness * 1.4, head, 12);
    group.add(placed(cone, kind, tip.clone().sub(d.clone().multiplyScalar(head / 2)), d));
    return group;
  }
  function helix(kind, from, direction, length, radius, wire) {
    var d = direction.clone().normalize();
    var side = Math.abs(d.dot(up)) < 0.9 ? up.clone() : new THREE.Vector3(1, 0, 0);
    var a = side.sub(d.clone().multiplyScalar(side.dot(d))).normalize(), b = new THREE.Vector3().crossVectors(d, a);
    var points = [];
    for (var i = 0; i <= 64; i++) {
      var t = i / 64, angle = t * 5 * 2 * Math.PI;
      points.push(from.clone().add(d.clone().multiplyScalar(t * length))
        .add(a.clone().multiplyScalar(radius * Math.cos(angle))).add(b.clone().multiplyScalar(radius * Math.sin(angle))));
    }
    var curve = new THREE.CatmullRomCurve3(points);
    return new THREE.Mesh(new THREE.TubeBufferGeometry(curve, 128, wire, 6, false), materialOf(kind));
  }
  // A small circle with a letter, facing the viewer: for items that have no shape of their own.
  var letterTextures = {};
  function letterSprite(kind, at, scale) {
    var letter = LETTERS[kind] || '?';
    if (!letterTextures[kind]) {
      var c = document.createElement('canvas');
      c.width = c.height = 64;
      var g = c.getContext('2d');
      g.fillStyle = '#ffffff';
      g.strokeStyle = '#' + (KINDS[kind] || 0x777777).toString(16).padStart(6, '0');
      g.lineWidth = 6;
      g.beginPath(); g.arc(32, 32, 27, 0, 2 * Math.PI); g.fill(); g.stroke();
      g.fillStyle = g.strokeStyle;
      g.font = 'bold ' + (letter.length > 1 ? 24 : 32) + 'px DejaVu Sans, Arial, sans-serif';
      g.textAlign = 'center'; g.textBaseline = 'middle';
      g.fillText(letter, 32, 34);
      letterTextures[kind] = new THREE.CanvasTexture(c);
    }
    var sprite = new THREE.Sprite(new THREE.SpriteMaterial({ map: letterTextures[kind], depthTest: false }));
    sprite.position.copy(at);
    sprite.scale.set(scale, scale, 1);
    return sprite;
  }

  // The element that starts at each point, for items at the start of a run.
  var startsAt = {};
  data.elements.forEach(function (e) { if (!startsAt[e.from]) startsAt[e.from] = e; });
  function symbolOf(item) {
    var e = item.element === null ? null : data.elements[item.element];
    var d = diameterOf(e || startsAt[item.point]);
    var s = Math.max(d, least);  // the symbol's size
    var at = vec(item.at), along = vec(item.along), dir = item.direction ? vec(item.direction) : null;
    var g = new THREE.Group(), k = item.kind, r = d / 2;
    var away = function (v, distance) { return at.clone().add(v.clone().multiplyScalar(distance)); };
    switch (k) {
      case 'anchor':
        g.add(placed(new THREE.BoxBufferGeometry(s * 1.5, s * 1.5, s * 1.5), k, at, null));
        // An anchor that moves the pipe (its imposed displacement) shows the movement.
        if (dir) g.add(arrow('displacement', away(dir, s * 3.2), dir, s * 2.2, s * 0.22));
        break;
      case 'rigid': case 'inclined': case 'oneway':
        // A rest: a cone under the pipe pushing along the direction, and its base.
        if (!dir) dir = up.clone();
        g.add(placed(new THREE.ConeBufferGeometry(s * 0.7, s * 1.4, 16), k, away(dir, -(r + s * 0.7)), dir));
        g.add(placed(new THREE.CylinderBufferGeometry(s * 1.1, s * 1.1, s * 0.15, 24), k, away(dir, -(r + s * 1.45)), dir));
        if (k === 'oneway') g.add(arrow(k, away(dir, r + s * 2.2), dir, s * 1.6, s * 0.18));
        break;
      case 'spring': case 'undesigned':
        if (!dir) dir = up.clone();
        g.add(helix(k, away(dir, r + s * 0.2), dir, s * 2.4, s * 0.5, s * 0.07));
        g.add(placed(new THREE.CylinderBufferGeometry(s * 0.9, s * 0.9, s * 0.15, 24), k, away(dir, r + s * 2.7), dir));
        break;
      case 'constant':
        if (!dir) dir = up.clone();
        g.add(placed(new THREE.CylinderBufferGeometry(s * 0.08, s * 0.08, s * 1.2, 8), k, away(dir, r + s * 0.6), dir));
        g.add(placed(new THREE.BoxBufferGeometry(s * 1.3, s * 1.0, s * 1.3), k, away(dir, r + s * 1.7), dir));
        break;
      case 'snubber': case 'displacementSupport':
        if (dir) {
          g.add(placed(new THREE.CylinderBufferGeometry(s * 0.1, s * 0.1, s * 1.0, 8), k, away(dir, r + s * 0.5), dir));
          g.add(placed(new THREE.CylinderBufferGeometry(s * 0.35, s * 0.35, s * 1.4, 16), k, away(dir, r + s * 1.7), dir));
          if (k === 'displacementSupport') g.add(arrow(k, away(dir, -(r + s * 0.2)), dir.clone().negate(), s * 1.5, s * 0.18));
        } else g.add(letterSprite('support', at, s * 1.2));
        break;
      case 'guide': case 'limitstop':
        // Two plates, one on each side, across the direction they hold.
        if (!dir) dir = up.clone();
        var gap = k === 'limitstop' ? s * 0.5 : s * 0.1;
        [1, -1].forEach(function (side) {
          var plate = placed(new THREE.BoxBufferGeometry(s * 1.4, s * 0.18, s * 1.0), k, away(dir, side * (r + gap + s * 0.09)), dir);
          g.add(plate);
        });
        break;
      case 'linestop':
        if (!dir) dir = along.clone();
        if (dir.lengthSq() === 0) dir = up.clone();
        g.add(placed(new THREE.CylinderBufferGeometry(r + s * 0.5, r + s * 0.5, s * 0.2, 24), k, at, dir));
        [1, -1].forEach(function (side) {
          g.add(arrow(k, away(dir, side * s * 0.15), dir.clone().multiplyScalar(-side), s * 1.2, s * 0.15));
        });
        break;
      case 'rotational':
        var axis = dir || up.clone();
        var ring = placed(new THREE.TorusBufferGeometry(r + s * 0.6, s * 0.1, 8, 32), k, at, null);
        ring.quaternion.setFromUnitVectors(new THREE.Vector3(0, 0, 1), axis.clone().normalize());
        g.add(ring);
        break;
      case 'displacement':
        if (dir) g.add(arrow(k, away(dir, r + s * 2.4), dir, s * 2.2, s * 0.22));
        else g.add(letterSprite('support', at, s * 1.2));
        break;
      case 'force': case 'weight':
        // A load pushes on the pipe: the arrow ends at its surface.
        if (dir) g.add(arrow(k, away(dir, -r), dir, s * 2.6, s * 0.22));
        break;
      case 'mass':
        g.add(placed(new THREE.SphereBufferGeometry(s * 0.7, 16, 12), k, at, null));
        break;
      case 'valve': {
        // Two cones tip to tip on the pipe, ending at the row's point, and the stem and wheel.
        var length = item.length > 0 ? item.length : s;
        var centre = at.clone().sub(along.clone().multiplyScalar(length / 2));
        [1, -1].forEach(function (side) {
          g.add(placed(new THREE.ConeBufferGeometry(r * 1.6, length / 2, 16), k,
            centre.clone().add(along.clone().multiplyScalar(side * length / 4)), along.clone().multiplyScalar(-side)));
        });
        var stem = Math.abs(along.dot(up)) < 0.9 ? up.clone() : new THREE.Vector3(1, 0, 0);
        stem.sub(along.clone().multiplyScalar(stem.dot(along))).normalize();
        g.add(placed(new THREE.CylinderBufferGeometry(s * 0.06, s * 0.06, r + s * 1.2, 8), k,
          centre.clone().add(stem.clone().multiplyScalar((r + s * 1.2) / 2)), stem));
        var wheel = placed(new THREE.TorusBufferGeometry(s * 0.5, s * 0.06, 8, 24), k,
          centre.clone().add(stem.clone().multiplyScalar(r + s * 1.2)), null);
        wheel.quaternion.setFromUnitVectors(new THREE.Vector3(0, 0, 1), stem);
        g.add(wheel);
        break;
      }
      case 'flange':
        g.add(placed(new THREE.CylinderBufferGeometry(r * 1.7, r * 1.7, Math.max(d * 0.25, least * 0.2), 24), k, at,
          along.lengthSq() ? along : up));
        break;
      case 'reducer': {
        var from = item.diameters[0] > 0 ? item.diameters[0] : d, to = item.diameters[1] > 0 ? item.diameters[1] : d;
        var len = item.length > 0 ? item.length : s;
        // The cone narrows (or widens) towards `at`: its y axis points along the pipe.
        g.add(placed(new THREE.CylinderBufferGeometry(to / 2 * 1.1, from / 2 * 1.1, len, 24, 1, false), k,
          at.clone().sub(along.clone().multiplyScalar(len / 2)), along.lengthSq() ? along : up));
        break;
      }
      case 'bellows':
        for (var i = -1; i <= 1; i++) {
          var fold = placed(new THREE.TorusBufferGeometry(r * 1.15, r * 0.2, 8, 24), k,
            at.clone().add(along.clone().multiplyScalar(i * r * 0.45)), null);
          fold.quaternion.setFromUnitVectors(new THREE.Vector3(0, 0, 1), along.lengthSq() ? along : up);
          g.add(fold);
        }
        g.add(letterSprite(k, away(up, r + s * 1.2), s));
        break;
      case 'ballJoint':
        g.add(placed(new THREE.SphereBufferGeometry(r * 1.4, 16, 12), k, at, null));
        break;
      default:
        g.add(letterSprite(k, away(up, r + s * 1.0), s));
    }
    return g;
  }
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

  var bounds = new THREE.Box3().setFromObject(three);
  if (bounds.isEmpty()) bounds.copy(box);
  var centre = bounds.getCenter(new THREE.Vector3());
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
  // What a fit must show: the pipe's course and the items, each with room for its symbol.
  var fitPoints = [];
  data.elements.forEach(function (e) {
    fitPoints.push(vec(e.start), vec(e.straightEnd));
    if (e.bend) fitPoints.push(vec(e.bend.far));
  });
  data.items.forEach(function (item) { fitPoints.push(vec(item.at)); });
  if (!fitPoints.length) fitPoints.push(centre.clone());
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
  var labelFont = '12px DejaVu Sans, Arial, sans-serif';
  var placedLabels = [];

  function projectAll() {
    var v = new THREE.Vector3();
    for (var i = 0; i < rowPoints.length; i++) {
      v.copy(rowPoints[i]).project(camera);
      screen[2 * i] = (v.x + 1) / 2 * width;
      screen[2 * i + 1] = (1 - v.y) / 2 * height;
    }
  }
  // Boxes taken so far, in a grid of cells, so that a new box is tested
  // against its neighbours only.
  function Occupancy(cell) { this.cell = cell; this.cells = new Map(); }
  Occupancy.prototype.keys = function (b, visit) {
    for (var x = Math.floor(b[0] / this.cell); x <= Math.floor(b[2] / this.cell); x++)
      for (var y = Math.floor(b[1] / this.cell); y <= Math.floor(b[3] / this.cell); y++)
        if (visit(x * 65536 + y) === false) return false;
    return true;
  };
  Occupancy.prototype.free = function (b) {
    var cells = this.cells;
    return this.keys(b, function (key) {
      var list = cells.get(key);
      if (!list) return true;
      for (var i = 0; i < list.length; i++) {
        var o = list[i];
        if (b[0] < o[2] && o[0] < b[2] && b[1] < o[3] && o[1] < b[3]) return false;
      }
      return true;
    });
  };
  Occupancy.prototype.take = function (b) {
    var cells = this.cells;
    this.keys(b, function (key) { var list = cells.get(key); if (list) list.push(b); else cells.set(key, [b]); });
  };

  // Beside the point first, then further out with a leader line.
  var OFFSETS = [[8, -8], [8, 8], [-8, -8], [-8, 8], [0, -14], [0, 14], [26, -26], [-26, -26], [26, 26], [-26, 26],
                 [44, 0], [-44, 0]];
  function layOutLabels() {
    var g = labelCanvas.getContext('2d');
    var ratio = window.devicePixelRatio || 1;
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    placedLabels = [];
    if (!showLabels.checked) { status.textContent = ''; return; }
    g.font = labelFont;
    var taken = new Occupancy(40), hidden = 0, seen = {};
    for (var i = 0; i < rowPoints.length; i++) {
      var x = screen[2 * i], y = screen[2 * i + 1];
      if (x >= -4 && x <= width + 4 && y >= -4 && y <= height + 4) taken.take([x - 4, y - 4, x + 4, y + 4]);
    }
    // The pipe, in boxes along its course, while they are not too many to test.
    var pixelsPerUnit = height * camera.zoom / (camera.top - camera.bottom), a = new THREE.Vector3(), b = new THREE.Vector3();
    var budget = 20000;
    for (i = 0; i < course.length && budget > 0; i++) {
      a.copy(course[i][0]).project(camera); b.copy(course[i][1]).project(camera);
      var ax = (a.x + 1) / 2 * width, ay = (1 - a.y) / 2 * height, bx = (b.x + 1) / 2 * width, by = (1 - b.y) / 2 * height;
      var half = course[i][2] * pixelsPerUnit + 1, steps = Math.ceil(Math.hypot(bx - ax, by - ay) / Math.max(half, 4));
      if ((ax < 0 && bx < 0) || (ax > width && bx > width) || (ay < 0 && by < 0) || (ay > height && by > height)) continue;
      for (var k = 0; k <= steps && budget > 0; k++, budget--) {
        var cx = ax + (bx - ax) * k / steps, cy = ay + (by - ay) * k / steps;
        taken.take([cx - half, cy - half, cx + half, cy + half]);
      }
    }
    for (i = 0; i < rowPoints.length; i++) {
      var label = data.rows[i].label, px = screen[2 * i], py = screen[2 * i + 1];
      if (px < 0 || px > width || py < 0 || py > height) continue;
      var key = data.rows[i].point;
      if (seen[key]) continue;  // rows that share a point share its label
      seen[key] = true;
      var w = g.measureText(label).width + 4, h = 15, done = false;
      for (var k = 0; k < OFFSETS.length && !done; k++) {
        var ox = OFFSETS[k][0], oy = OFFSETS[k][1];
        var left = ox > 0 ? px + ox : ox < 0 ? px + ox - w : px - w / 2;
        var top = oy > 0 ? py + oy : oy < 0 ? py + oy - h : py - h / 2;
        var b = [left, top, left + w, top + h];
        if (b[0] < 0 || b[2] > width || b[1] < 0 || b[3] > height || !taken.free(b)) continue;
        taken.take(b);
        placedLabels.push({ row: i, box: b, leader: Math.abs(ox) > 20 || Math.abs(oy) > 20, x: px, y: py });
        done = true;
      }
      if (!done) hidden++;
    }
    g.lineWidth = 1;
    placedLabels.forEach(function (p) {
      if (p.leader) {
        g.strokeStyle = '#888';
        g.beginPath();
        g.moveTo(p.x, p.y);
        g.lineTo(Math.max(p.box[0], Math.min(p.x, p.box[2])), Math.max(p.box[1], Math.min(p.y, p.box[3])));
        g.stroke();
      }
      g.fillStyle = 'rgba(255, 255, 255, 0.85)';
      g.fillRect(p.box[0], p.box[1], p.box[2] - p.box[0], p.box[3] - p.box[1]);
      g.fillStyle = '#222';
      g.textBaseline = 'middle';
      g.fillText(data.rows[p.row].label, p.box[0] + 2, (p.box[1] + p.box[3]) / 2 + 1);
    });
    status.textContent = hidden ? hidden + ' labels hidden where they would overlap: zoom in to see them' : '';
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
