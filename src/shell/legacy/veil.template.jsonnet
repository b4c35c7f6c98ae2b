local kit = import 'kit.libsonnet';

kit.canvas('FaderCanvas', [{ name: 'Veil', Image: { color: kit.palette.clear } } + kit.fill], order=1000)
