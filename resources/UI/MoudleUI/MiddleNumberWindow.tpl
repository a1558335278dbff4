{
  "name": "MiddleNumberWindow",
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
      "name": "content",
      "layer": 5,
      "components": [
        {
          "TweenPosition": {
            "from": [
              1280,
              0,
              0
            ],
            "to": [
              0,
              0,
              0
            ],
            "duration": 0.35,
            "method": "EaseOut",
            "enabled": false
          }
        }
      ],
      "children": [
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
                    "text": "中间数",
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
          "name": "tex",
          "layer": 5,
          "position": [
            0,
            115
          ],
          "components": [
            {
              "Texture": {
                "texture": "Texture/white",
                "width": 860,
                "height": 240,
                "depth": 1,
                "color": "#fff3d6",
                "alpha": 0.85
              }
            }
          ]
        },
        {
          "name": "text_1_card",
          "layer": 5,
          "position": [
            -280,
            115
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "card_front",
                "width": 200,
                "height": 200,
                "depth": 3,
                "type": "Sliced"
              }
            }
          ]
        },
        {
          "name": "gap",
          "layer": 5,
          "position": [
            0,
            115
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "panel_cream",
                "width": 200,
                "height": 200,
                "depth": 3,
                "type": "Sliced"
              }
            }
          ],
          "children": [
            {
              "name": "q",
              "layer": 5,
              "position": [
                0,
                6
              ],
              "components": [
                {
                  "Label": {
                    "text": "?",
                    "fontSize": 110,
                    "depth": 4,
                    "color": "#f0a030"
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "text_2_card",
          "layer": 5,
          "position": [
            280,
            115
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "card_front",
                "width": 200,
                "height": 200,
                "depth": 3,
                "type": "Sliced"
              }
            }
          ]
        },
        {
          "name": "text_1",
          "layer": 5,
          "position": [
            -280,
            121
          ],
          "components": [
            {
              "Label": {
                "text": "",
                "fontSize": 110,
                "depth": 4,
                "color": "#3b7de2"
              }
            }
          ]
        },
        {
          "name": "text_2",
          "layer": 5,
          "position": [
            280,
            121
          ],
          "components": [
            {
              "Label": {
                "text": "",
                "fontSize": 110,
                "depth": 4,
                "color": "#3b7de2"
              }
            }
          ]
        },
        {
          "name": "anw1",
          "layer": 5,
          "position": [
            -320,
            -195
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "btn_blue",
                "width": 230,
                "height": 170,
                "depth": 6,
                "type": "Sliced"
              }
            },
            {
              "BoxCollider": {
                "size": [
                  230,
                  170,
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
          ],
          "children": [
            {
              "name": "lab1",
              "layer": 5,
              "position": [
                0,
                8
              ],
              "components": [
                {
                  "Label": {
                    "text": "",
                    "fontSize": 96,
                    "depth": 7,
                    "color": "#ffffff",
                    "effect": "Outline",
                    "effectColor": "#5a3b1c",
                    "effectDistance": [
                      3,
                      3
                    ]
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "anw2",
          "layer": 5,
          "position": [
            0,
            -195
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "btn_orange",
                "width": 230,
                "height": 170,
                "depth": 6,
                "type": "Sliced"
              }
            },
            {
              "BoxCollider": {
                "size": [
                  230,
                  170,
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
          ],
          "children": [
            {
              "name": "lab2",
              "layer": 5,
              "position": [
                0,
                8
              ],
              "components": [
                {
                  "Label": {
                    "text": "",
                    "fontSize": 96,
                    "depth": 7,
                    "color": "#ffffff",
                    "effect": "Outline",
                    "effectColor": "#5a3b1c",
                    "effectDistance": [
                      3,
                      3
                    ]
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "anw3",
          "layer": 5,
          "position": [
            320,
            -195
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "btn_green",
                "width": 230,
                "height": 170,
                "depth": 6,
                "type": "Sliced"
              }
            },
            {
              "BoxCollider": {
                "size": [
                  230,
                  170,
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
          ],
          "children": [
            {
              "name": "lab3",
              "layer": 5,
              "position": [
                0,
                8
              ],
              "components": [
                {
                  "Label": {
                    "text": "",
                    "fontSize": 96,
                    "depth": 7,
                    "color": "#ffffff",
                    "effect": "Outline",
                    "effectColor": "#5a3b1c",
                    "effectDistance": [
                      3,
                      3
                    ]
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "fg",
          "layer": 5,
          "active": false,
          "children": [
            {
              "name": "dui",
              "layer": 5,
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "dui",
                    "width": 160,
                    "height": 160,
                    "depth": 12
                  }
                }
              ]
            },
            {
              "name": "cuo",
              "layer": 5,
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "cuo",
                    "width": 160,
                    "height": 160,
                    "depth": 12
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
