{
  "name": "AllUI",
  "components": [
    {"UIRoot": {"manualWidth": 1280, "manualHeight": 720, "scaling": "FitBoth", "minAspect": 1.3333334}},
    {
      "AllUIConfigMono": {"BlackPanel": {"ref": "BlackScreenUI"}, "BlackTexture": {"ref": "BlackScreenUI/BlackTexture"}}
    }
  ],
  "children": [
    {
      "name": "Camera",
      "components": [{"Camera": {"depth": 10}}, {"UICamera": {}}]
    },
    {
      "name": "MainUI",
      "components": [{"Panel": {"depth": 10}}]
    },
    {
      "name": "Windows",
      "components": [{"Panel": {"depth": 28}}]
    },
    {
      "name": "MessageBox",
      "components": [{"Panel": {"depth": 125}}],
      "children": [
        {
          "name": "FullBg",
          "active": false,
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "white",
                "width": 2560,
                "height": 1440,
                "depth": -10,
                "color": "#1a1a2eb3"
              }
            },
            {"BoxCollider": {"size": [2560, 1440, 0]}}
          ]
        }
      ]
    },
    {
      "name": "LoadingUI",
      "components": [{"Panel": {"depth": 120}}]
    },
    {
      "name": "BlackScreenUI",
      "active": false,
      "components": [{"Panel": {"depth": 200}}],
      "children": [
        {
          "name": "BlackTexture",
          "components": [
            {
              "Texture": {"texture": "Texture/white", "width": 2560, "height": 1440, "color": "#000000ff", "alpha": 0}
            },
            {"BoxCollider": {"size": [2560, 1440, 0]}}
          ]
        }
      ]
    },
    {
      "name": "Letterbox",
      "components": [
        {"Panel": {"depth": 1000}},
        {"Letterbox": {"top": {"ref": "Letterbox/Top", "component": "Texture"}, "bottom": {"ref": "Letterbox/Bottom", "component": "Texture"}}}
      ],
      "children": [
        {
          "name": "Top",
          "active": false,
          "components": [
            {"Texture": {"texture": "Texture/white", "width": 2, "height": 2, "color": "#000000ff"}},
            {"BoxCollider": {"size": [2, 2, 0]}}
          ]
        },
        {
          "name": "Bottom",
          "active": false,
          "components": [
            {"Texture": {"texture": "Texture/white", "width": 2, "height": 2, "color": "#000000ff"}},
            {"BoxCollider": {"size": [2, 2, 0]}}
          ]
        }
      ]
    },
    {
      "name": "UIAnchor",
      "children": [
        {
          "name": "CenterAnchor",
          "components": [{"Anchor": {"side": "Center"}}]
        },
        {
          "name": "TopAnchor",
          "components": [{"Anchor": {"side": "Top"}}]
        },
        {
          "name": "LeftAnchor",
          "components": [{"Anchor": {"side": "Left"}}]
        },
        {
          "name": "RightAnchor",
          "components": [{"Anchor": {"side": "Right"}}]
        },
        {
          "name": "BottomAnchor",
          "components": [{"Anchor": {"side": "Bottom"}}]
        },
        {
          "name": "TopLeftAnchor",
          "components": [{"Anchor": {"side": "TopLeft"}}]
        },
        {
          "name": "TopRightAnchor",
          "components": [{"Anchor": {"side": "TopRight"}}]
        },
        {
          "name": "BottomLeftAnchor",
          "components": [{"Anchor": {"side": "BottomLeft"}}]
        },
        {
          "name": "BottomRightAnchor",
          "components": [{"Anchor": {"side": "BottomRight"}}]
        }
      ]
    }
  ]
}
