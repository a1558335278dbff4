{
  "name": "LogoUI",
  "layer": 5,
  "components": [
    {"Panel": {}}
  ],
  "children": [
    {
      "name": "Mask",
      "layer": 5,
      "components": [
        {"Texture": {"texture": "Texture/white", "width": 1280, "height": 720, "depth": 0, "color": "#ffffff", "leftAnchor": {"screen": true, "relative": 0}, "rightAnchor": {"screen": true, "relative": 1}, "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}}
      ]
    },
    {
      "name": "LOGO",
      "layer": 5,
      "components": [
        {"Texture": {"texture": "Logo/logo_1", "width": 1280, "height": 720, "depth": 1, "leftAnchor": {"screen": true, "relative": 0}, "rightAnchor": {"screen": true, "relative": 1}, "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}}
      ]
    }
  ]
}
