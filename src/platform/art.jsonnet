local svg = import 'svg.libsonnet';

// Drawn whole, since the kit's panel cannot be sliced as low as a banner.
{ bannerFace: svg.picture(1136, 242, svg.slab(48, 48, 1040, 146, 44, 'sky', 10)) }
