// The tubes of the 3-D page of `pipedb view`: every pipe of the model swept
// into one geometry (one draw call), and the arcs of its bends.
(function (parts) {
  'use strict';

  function vec(a) { return new THREE.Vector3(a[0], a[1], a[2]); }

  // Every tube of the model goes into one geometry (one draw call).
  function TubeBuilder() { this.positions = []; this.normals = []; this.indices = []; }
  TubeBuilder.prototype.add = function (path, radii, sides, up) {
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
    // `up` starts the frame, so that a tube's seam lies the same way along a run.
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

  // The points of a bend's arc from its near to its far tangent point.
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

  parts.vec = vec;
  parts.TubeBuilder = TubeBuilder;
  parts.arcPoints = arcPoints;
})(window.PipedbParts = window.PipedbParts || {});
