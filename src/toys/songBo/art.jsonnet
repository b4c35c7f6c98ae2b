local svg = import 'svg.libsonnet';

// A round mat of coiled straw, seen from above: rings of plaited rush, lighter and darker by turns, and a woven rim.
{
  straw: svg.centred(512, 512, [
    '<circle r="252" fill="#e3c48b"/>',
    svg.times(15, function(i)
      '<circle r="%d" fill="none" stroke="%s" stroke-width="15"/>' % [8 + 17 * i, if i % 2 == 0 then '#d9b273' else '#ecd29e']),
    svg.times(14, function(i)
      '<circle r="%d" fill="none" stroke="#b98d4e" stroke-width="2.5" stroke-dasharray="6 9" opacity=".7"/>' % [16 + 17 * i]),
    '<circle r="250" fill="none" stroke="#a87a3f" stroke-width="14" stroke-dasharray="10 6"/>',
  ], 'data-atlas="no"'),
}
