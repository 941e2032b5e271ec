// The row labels of the 3-D page of `pipedb view`, drawn on a canvas above
// the picture so that they face the viewer: each beside its point where it
// overlaps no other label, no point and not the pipe, further out with a
// leader line where the near places are taken, and hidden (counted) where
// no place is free.
(function (parts) {
  'use strict';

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
  var FONT = '12px DejaVu Sans, Arial, sans-serif';
  // Boxes of the pipe at most, so that a large model's layout stays quick.
  var PIPE_BOXES = 20000;

  // Lays out and draws the labels on `g` (a canvas of `width` by `height`
  // CSS pixels): `labels` [{text, x, y}] in the order they are wanted,
  // `points` [x0, y0, x1, y1, ...] every point on the screen, `pipe`
  // [[ax, ay, bx, by, halfWidth]] the pipe's course on the screen. Returns
  // {placed: [{label, box, leader}], hidden}.
  parts.drawLabels = function (g, width, height, labels, points, pipe) {
    g.font = FONT;
    var taken = new Occupancy(40), placed = [], hidden = 0, budget = PIPE_BOXES;
    for (var i = 0; i < points.length; i += 2) {
      var x = points[i], y = points[i + 1];
      if (x >= -4 && x <= width + 4 && y >= -4 && y <= height + 4) taken.take([x - 4, y - 4, x + 4, y + 4]);
    }
    pipe.forEach(function (s) {
      var ax = s[0], ay = s[1], bx = s[2], by = s[3], half = s[4];
      if ((ax < 0 && bx < 0) || (ax > width && bx > width) || (ay < 0 && by < 0) || (ay > height && by > height)) return;
      var steps = Math.ceil(Math.hypot(bx - ax, by - ay) / Math.max(half, 4));
      for (var k = 0; k <= steps && budget > 0; k++, budget--) {
        var cx = ax + (bx - ax) * k / steps, cy = ay + (by - ay) * k / steps;
        taken.take([cx - half, cy - half, cx + half, cy + half]);
      }
    });
    labels.forEach(function (label) {
      var w = g.measureText(label.text).width + 4, h = 15;
      for (var k = 0; k < OFFSETS.length; k++) {
        var ox = OFFSETS[k][0], oy = OFFSETS[k][1];
        var left = ox > 0 ? label.x + ox : ox < 0 ? label.x + ox - w : label.x - w / 2;
        var top = oy > 0 ? label.y + oy : oy < 0 ? label.y + oy - h : label.y - h / 2;
        var b = [left, top, left + w, top + h];
        if (b[0] < 0 || b[2] > width || b[1] < 0 || b[3] > height || !taken.free(b)) continue;
        taken.take(b);
        placed.push({ label: label, box: b, leader: Math.abs(ox) > 20 || Math.abs(oy) > 20 });
        return;
      }
      hidden++;
    });
    g.lineWidth = 1;
    g.textBaseline = 'middle';
    placed.forEach(function (p) {
      var b = p.box, x = p.label.x, y = p.label.y;
      if (p.leader) {
        g.strokeStyle = '#888';
        g.beginPath();
        g.moveTo(x, y);
        g.lineTo(Math.max(b[0], Math.min(x, b[2])), Math.max(b[1], Math.min(y, b[3])));
        g.stroke();
      }
      g.fillStyle = 'rgba(255, 255, 255, 0.85)';
      g.fillRect(b[0], b[1], b[2] - b[0], b[3] - b[1]);
      g.fillStyle = '#222';
      g.fillText(p.label.text, b[0] + 2, (b[1] + b[3]) / 2 + 1);
    });
    return { placed: placed, hidden: hidden };
  };
})(window.PipedbParts = window.PipedbParts || {});
