{
  "name": "planeDragWindow",
  "layer": 5,
  "components": [
    {
      "Panel": {}
    },
    {
      "FruitDragWindow": {
        "drags": {
          "ref": "board/drags"
        },
        "drops": {
          "ref": "board/drops"
        },
        "tw": {
          "ref": "cheer",
          "component": "TweenAlpha"
        },
        "maxTimes": 8,
        "count": 3
      }
    }
  ],
  "children": [
    {
      "name": "bg",
      "layer": 5,
      "components": [
        {
          "Texture": {
            "texture": "Texture/bg/fruit",
            "width": 1280,
            "height": 720,
            "depth": 0,
            "leftAnchor": {
              "screen": true,
              "relative": 0
            },
            "rightAnchor": {
              "screen": true,
              "relative": 1
            },
            "bottomAnchor": {
              "screen": true,
              "relative": 0
            },
            "topAnchor": {
              "screen": true,
              "relative": 1
            }
          }
        },
        {
          "BoxCollider": {
            "size": [
              1280,
              720,
              1
            ]
          }
        }
      ]
    },
    {
      "name": "title",
      "layer": 5,
      "position": [
        0,
        292
      ],
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "title_ribbon",
            "width": 420,
            "height": 112,
            "depth": 3,
            "type": "Sliced"
          }
        }
      ],
      "children": [
        {
          "name": "label",
          "layer": 5,
          "position": [
            0,
            10
          ],
          "components": [
            {
              "Label": {
                "text": "拖水果",
                "fontSize": 46,
                "depth": 4,
                "color": "#ffffff",
                "effect": "Outline",
                "effectColor": "#b05a1e",
                "effectDistance": [
                  2,
                  2
                ]
              }
            }
          ]
        }
      ]
    },
    {
      "name": "closeBtn",
      "layer": 5,
      "position": [
        -560,
        288
      ],
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "btn_back",
            "width": 112,
            "height": 112,
            "depth": 20
          }
        },
        {
          "BoxCollider": {
            "size": [
              112,
              112,
              1
            ]
          }
        },
        {
          "Button": {
            "pressedScale": [
              0.9,
              0.9,
              1
            ]
          }
        },
        {"CgUISeComponent": {"type": "Click1"}}
      ]
    },
    {
      "name": "board",
      "layer": 5,
      "position": [
        0,
        -40
      ],
      "children": [
        {
          "name": "left",
          "layer": 5,
          "position": [
            -260,
            0
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "panel_cream",
                "type": "Sliced",
                "width": 250,
                "height": 540,
                "depth": 1
              }
            }
          ]
        },
        {
          "name": "right",
          "layer": 5,
          "position": [
            260,
            0
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "panel_sky",
                "type": "Sliced",
                "width": 250,
                "height": 540,
                "depth": 1
              }
            }
          ]
        },
        {
          "name": "drags",
          "layer": 5,
          "position": [
            -260,
            -40
          ]
        },
        {
          "name": "drops",
          "layer": 5,
          "position": [
            260,
            -40
          ]
        }
      ]
    },
    {
      "name": "cheer",
      "layer": 5,
      "position": [
        0,
        -40
      ],
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "fx_sparkle",
            "width": 520,
            "height": 520,
            "depth": 30,
            "alpha": 0
          }
        },
        {
          "TweenAlpha": {
            "enabled": false,
            "from": 1,
            "to": 0,
            "duration": 0.8
          }
        }
      ]
    }
  ]
}
