{
  "name": "loadingUI",
  "components": [
    {"Panel": {}},
    {"PictureContoller": {}},
    {
      "LoadingUI": {
        "Tip": {"ref": "Tip"},
        "Bg": {"ref": "Bg"},
        "PicContoller": {"ref": ""},
        "Bar": {"ref": "Bar"},
        "BarProgress": {"ref": "Bar/BarProgress"}
      }
    }
  ],
  "children": [
    {
      "name": "Bg",
      "components": [
        {"Texture": {"texture": "Loading/loading_1", "width": 1280, "height": 720, "depth": 0}},
        {"BoxCollider": {"size": [2560, 1440, 0]}}
      ]
    },
    {
      "name": "BgLeft",
      "components": [
        {"Texture": {"texture": "Loading/loading_1", "uvRect": [0, 0, 0.004, 1], "depth": 0,
                     "leftAnchor": {"screen": true, "relative": 0, "absolute": -2},
                     "rightAnchor": {"screen": true, "relative": 0.5, "absolute": -639},
                     "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}}
      ]
    },
    {
      "name": "BgRight",
      "components": [
        {"Texture": {"texture": "Loading/loading_1", "uvRect": [0.996, 0, 0.004, 1], "depth": 0,
                     "leftAnchor": {"screen": true, "relative": 0.5, "absolute": 639},
                     "rightAnchor": {"screen": true, "relative": 1, "absolute": 2},
                     "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}}
      ]
    },
    {
      "name": "BgTop",
      "components": [
        {"Texture": {"texture": "Loading/loading_1", "uvRect": [0, 0, 1, 0.006], "depth": 0,
                     "leftAnchor": {"screen": true, "relative": 0, "absolute": -2},
                     "rightAnchor": {"screen": true, "relative": 1, "absolute": 2},
                     "bottomAnchor": {"screen": true, "relative": 0.5, "absolute": 359},
                     "topAnchor": {"screen": true, "relative": 1, "absolute": 2}}}
      ]
    },
    {
      "name": "BgBottom",
      "components": [
        {"Texture": {"texture": "Loading/loading_1", "uvRect": [0, 0.994, 1, 0.006], "depth": 0,
                     "leftAnchor": {"screen": true, "relative": 0, "absolute": -2},
                     "rightAnchor": {"screen": true, "relative": 1, "absolute": 2},
                     "bottomAnchor": {"screen": true, "relative": 0, "absolute": -2},
                     "topAnchor": {"screen": true, "relative": 0.5, "absolute": -359}}}
      ]
    },
    {
      "name": "Bar",
      "position": [0, -285, 0],
      "components": [
        {"Label": {"text": "", "pivot": "Bottom", "depth": 1}},
        {"ProgressBar": {"foreground": {"ref": "Bar/Fill"}, "background": {"ref": "Bar/Back"}, "value": 0}}
      ],
      "children": [
        {
          "name": "Back",
          "position": [0, 34, 0],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "progress_bg",
                "width": 720,
                "height": 48,
                "depth": 2,
                "type": "Sliced"
              }
            }
          ]
        },
        {
          "name": "Fill",
          "position": [0, 34, 0],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "progress_fill",
                "width": 720,
                "height": 48,
                "depth": 3,
                "type": "Sliced"
              }
            }
          ]
        },
        {
          "name": "BarProgress",
          "position": [0, 82, 0],
          "components": [
            {
              "Label": {
                "text": "0%",
                "fontSize": 30,
                "color": "#ffffffff",
                "depth": 5,
                "effect": "Outline",
                "effectColor": "#3a6b2aff",
                "effectDistance": [2, 2]
              }
            }
          ]
        }
      ]
    },
    {
      "name": "Tip",
      "position": [0, -335, 0],
      "components": [
        {
          "Label": {
            "text": "",
            "fontSize": 28,
            "color": "#ffffffff",
            "depth": 5,
            "width": 1100,
            "overflow": "ResizeHeight",
            "pivot": "Bottom",
            "alignment": "Center",
            "effect": "Outline",
            "effectColor": "#2d5f8aff",
            "effectDistance": [2, 2]
          }
        }
      ]
    }
  ]
}
