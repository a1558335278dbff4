{
  "name": "KownNumberWindow",
  "layer": 5,
  "components": [
    {
      "Panel": {}
    }
  ],
  "children": [
    {
      "name": "bg",
      "layer": 5,
      "components": [
        {
          "Texture": {
            "texture": "Texture/bg/number",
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
                "text": "识数字",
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
      "name": "Scroll View",
      "layer": 5,
      "position": [
        0,
        -40
      ],
      "components": [
        {
          "Panel": {
            "clipping": "Clip",
            "clipRegion": [
              0,
              0,
              1110,
              500
            ]
          }
        },
        {
          "Widget": {
            "width": 1110,
            "height": 500,
            "depth": 1
          }
        },
        {
          "BoxCollider": {
            "size": [
              1110,
              500,
              1
            ]
          }
        },
        {
          "ScrollView": {
            "movement": "Horizontal",
            "scrollWheelStep": 100,
            "contentPivot": "Left",
            "dragEffect": "MomentumAndSpring"
          }
        }
      ],
      "children": [
        {
          "name": "Grid",
          "layer": 5,
          "position": [
            -444,
            118
          ],
          "components": [
            {
              "Grid": {
                "arrangement": "Vertical",
                "cellWidth": 222,
                "cellHeight": 236,
                "maxPerLine": 2,
                "pivot": "TopLeft",
                "hideInactive": true
              }
            }
          ],
          "children": [
            {
              "name": "Item",
              "layer": 5,
              "position": [
                0,
                0
              ],
              "components": [
                {
                  "Widget": {
                    "width": 196,
                    "height": 196,
                    "depth": 6
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      196,
                      196,
                      1
                    ]
                  }
                },
                {
                  "CgListItem": {}
                },
                {"Button": {"pressedScale": [0.92, 0.92, 1]}},
                {"CgUISeComponent": {"type": "Click1"}}
              ],
              "children": [
                {
                  "name": "card",
                  "layer": 5,
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "card_front",
                        "width": 196,
                        "height": 196,
                        "depth": 6,
                        "type": "Sliced"
                      }
                    }
                  ]
                },
                {
                  "name": "fruit_icon",
                  "layer": 5,
                  "position": [
                    0,
                    2
                  ],
                  "components": [
                    {
                      "Texture": {
                        "texture": "number/1",
                        "width": 176,
                        "height": 176,
                        "depth": 7
                      }
                    }
                  ]
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
