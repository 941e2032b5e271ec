// placeholder: custom units and configuration hand-over arrive with the platform work
