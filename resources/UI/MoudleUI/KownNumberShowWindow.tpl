{
  "name": "KownNumberShowWindow",
  "layer": 5,
  "components": [
    {
      "Panel": {}
    }
  ],
  "children": [
    {
      "name": "backGround",
      "layer": 5,
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "white",
            "width": 1280,
            "height": 720,
            "depth": 0,
            "color": "#1e2a3a",
            "alpha": 0.55,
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
      "name": "bg",
      "layer": 5,
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "window_frame",
            "width": 960,
            "height": 600,
            "depth": 1,
            "type": "Sliced"
          }
        }
      ],
      "children": [
        {
          "name": "Sprite (5)",
          "layer": 5,
          "position": [
            -220,
            10
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "panel_sky",
                "width": 420,
                "height": 420,
                "depth": 2,
                "type": "Sliced"
              }
            }
          ],
          "children": [
            {
              "name": "Cg3DTexture",
              "layer": 5,
              "components": [
                {
                  "Texture": {
                    "texture": "number/1",
                    "width": 360,
                    "height": 360,
                    "depth": 3
                  }
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "lab_cn",
      "layer": 5,
      "position": [
        215,
        165
      ],
      "components": [
        {
          "Label": {
            "text": "",
            "fontSize": 120,
            "depth": 4,
            "color": "#e2573b",
            "width": 420,
            "height": 140,
            "overflow": "ShrinkContent"
          }
        }
      ]
    },
    {
      "name": "lab_en",
      "layer": 5,
      "position": [
        215,
        40
      ],
      "components": [
        {
          "Label": {
            "text": "",
            "fontSize": 64,
            "depth": 4,
            "color": "#3b7de2",
            "width": 420,
            "height": 84,
            "overflow": "ShrinkContent"
          }
        }
      ]
    },
    {
      "name": "btns",
      "layer": 5,
      "position": [
        215,
        -130
      ],
      "children": [
        {
          "name": "GuoYu",
          "layer": 5,
          "position": [
            -150,
            0
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "btn_voice_cn",
                "width": 136,
                "height": 136,
                "depth": 6
              }
            },
            {
              "BoxCollider": {
                "size": [
                  136,
                  136,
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
            }
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [
                0,
                -92
              ],
              "components": [
                {
                  "Label": {
                    "text": "普通话",
                    "fontSize": 30,
                    "depth": 7,
                    "color": "#5a3b1c"
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "YueYu",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "btn_voice_yue",
                "width": 136,
                "height": 136,
                "depth": 6
              }
            },
            {
              "BoxCollider": {
                "size": [
                  136,
                  136,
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
            }
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [
                0,
                -92
              ],
              "components": [
                {
                  "Label": {
                    "text": "粤语",
                    "fontSize": 30,
                    "depth": 7,
                    "color": "#5a3b1c"
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "En",
          "layer": 5,
          "position": [
            150,
            0
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "btn_voice_en",
                "width": 136,
                "height": 136,
                "depth": 6
              }
            },
            {
              "BoxCollider": {
                "size": [
                  136,
                  136,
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
            }
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [
                0,
                -92
              ],
              "components": [
                {
                  "Label": {
                    "text": "English",
                    "fontSize": 30,
                    "depth": 7,
                    "color": "#5a3b1c"
                  }
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "closeBtn",
      "layer": 5,
      "position": [
        440,
        262
      ],
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "btn_close",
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
    }
  ]
}
