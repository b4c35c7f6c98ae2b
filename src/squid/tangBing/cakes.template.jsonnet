(import 'cakes.libsonnet').templates
