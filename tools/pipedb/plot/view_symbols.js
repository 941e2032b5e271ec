// The symbols of the 3-D page of `pipedb view`: for each item of the scene
// a group of meshes at its place, turned to its direction: a rest under the
// pipe and a hanger above it, plates on both sides for a guide, arrows for
// loads and movements, fittings along the pipe.
(function (parts) {
  'use strict';

  // `look`: the model's `up` axis, each kind's `colours` and `letters`, the
  // `least` size of a symbol, `diameterOf` an element, and the colour of a
  // movement (`displaced`).
  parts.SymbolMaker = function (data, look) {
    var up = look.up, KINDS = look.colours, LETTERS = look.letters, least = look.least;
    var diameterOf = look.diameterOf, DISPLACED = look.displaced, vec = parts.vec;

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
      g.userData = { kind: k, point: item.point };
      var away = function (v, distance) { return at.clone().add(v.clone().multiplyScalar(distance)); };
      // A kind drawn to show a direction, where neither the item nor its kind
      // gives one: a '?' in its colour at its place, as the SVG picture draws it.
      var noDirection = function () {
        g.add(letterSprite(k, at, s * 1.2));
        g.userData.noDirection = true;
        return g;
      };
      switch (k) {
        case 'anchor':
          g.add(placed(new THREE.BoxBufferGeometry(s * 1.5, s * 1.5, s * 1.5), k, at, null));
          // An anchor that moves the pipe (its imposed displacement) shows the movement.
          if (dir) g.add(arrow('displacement', away(dir, s * 3.2), dir, s * 2.2, s * 0.22));
          break;
        case 'rigid': case 'inclined': case 'oneway':
          // A rest: a cone under the pipe pushing along the direction, and its base.
          if (!dir) return noDirection();
          g.add(placed(new THREE.ConeBufferGeometry(s * 0.7, s * 1.4, 16), k, away(dir, -(r + s * 0.7)), dir));
          g.add(placed(new THREE.CylinderBufferGeometry(s * 1.1, s * 1.1, s * 0.15, 24), k, away(dir, -(r + s * 1.45)), dir));
          if (k === 'oneway') g.add(arrow(k, away(dir, r + s * 2.2), dir, s * 1.6, s * 0.18));
          break;
        case 'spring': case 'undesigned':
          if (!dir) return noDirection();
          g.add(helix(k, away(dir, r + s * 0.2), dir, s * 2.4, s * 0.5, s * 0.07));
          g.add(placed(new THREE.CylinderBufferGeometry(s * 0.9, s * 0.9, s * 0.15, 24), k, away(dir, r + s * 2.7), dir));
          break;
        case 'constant':
          if (!dir) return noDirection();
          g.add(placed(new THREE.CylinderBufferGeometry(s * 0.08, s * 0.08, s * 1.2, 8), k, away(dir, r + s * 0.6), dir));
          g.add(placed(new THREE.BoxBufferGeometry(s * 1.3, s * 1.0, s * 1.3), k, away(dir, r + s * 1.7), dir));
          break;
        case 'snubber': case 'displacementSupport':
          if (!dir) return noDirection();
          g.add(placed(new THREE.CylinderBufferGeometry(s * 0.1, s * 0.1, s * 1.0, 8), k, away(dir, r + s * 0.5), dir));
          g.add(placed(new THREE.CylinderBufferGeometry(s * 0.35, s * 0.35, s * 1.4, 16), k, away(dir, r + s * 1.7), dir));
          if (k === 'displacementSupport') g.add(arrow(k, away(dir, -(r + s * 0.2)), dir.clone().negate(), s * 1.5, s * 0.18));
          break;
        case 'guide': case 'limitstop':
          // Two plates, one on each side, across the direction they hold.
          if (!dir) return noDirection();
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
          if (!dir) return noDirection();
          var ring = placed(new THREE.TorusBufferGeometry(r + s * 0.6, s * 0.1, 8, 32), k, at, null);
          ring.quaternion.setFromUnitVectors(new THREE.Vector3(0, 0, 1), dir.clone().normalize());
          g.add(ring);
          break;
        case 'displacement':
          if (!dir) return noDirection();
          g.add(arrow(k, away(dir, r + s * 2.4), dir, s * 2.2, s * 0.22));
          break;
        case 'force': case 'weight':
          // A load pushes on the pipe: the arrow ends at its surface.
          if (!dir) return noDirection();
          g.add(arrow(k, away(dir, -r), dir, s * 2.6, s * 0.22));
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

    return symbolOf;
  };
})(window.PipedbParts = window.PipedbParts || {});
