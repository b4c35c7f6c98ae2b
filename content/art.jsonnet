(import 'kit-art.libsonnet')
