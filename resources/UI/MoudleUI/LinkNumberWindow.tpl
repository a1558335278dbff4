{
  "name": "LinkNumberWindow",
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
              0,
              -720,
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
          "name": "btn_left",
          "layer": 5,
          "position": [
            -540,
            -20
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "arrow_left",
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
          "name": "btn_right",
          "layer": 5,
          "position": [
            540,
            -20
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "arrow_right",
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
          "name": "game",
          "layer": 5,
          "position": [
            0,
            -10
          ],
          "components": [
            {
              "LinkPointGame": {
                "source": {
                  "ref": "content/game/points/point"
                },
                "pointParent": {
                  "ref": "content/game/points"
                },
                "lineSource": {
                  "ref": "content/game/lines/line"
                },
                "lineParent": {
                  "ref": "content/game/lines"
                },
                "Img": {
                  "ref": "content/game/Img",
                  "component": "Texture"
                },
                "curTarget": {
                  "ref": "content/game/target"
                },
                "curNum": {
                  "ref": "content/next/num",
                  "component": "Label"
                },
                "showImgSecond": 3,
                "showImgAlphaSecond": 1
              }
            }
          ],
          "children": [
            {
              "name": "board",
              "layer": 5,
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "panel_cream",
                    "width": 640,
                    "height": 640,
                    "depth": 1,
                    "type": "Sliced"
                  }
                }
              ]
            },
            {
              "name": "Img",
              "layer": 5,
              "components": [
                {
                  "Texture": {
                    "texture": "Texture/white",
                    "width": 560,
                    "height": 560,
                    "depth": 2,
                    "alpha": 0
                  }
                }
              ]
            },
            {
              "name": "lines",
              "layer": 5,
              "children": [
                {
                  "name": "line",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "line",
                        "width": 48,
                        "height": 15,
                        "depth": 4,
                        "type": "Sliced",
                        "pivot": "Left",
                        "color": "#ff7043"
                      }
                    }
                  ]
                }
              ]
            },
            {
              "name": "target",
              "layer": 5,
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "target_ring",
                    "width": 112,
                    "height": 112,
                    "depth": 5
                  }
                },
                {
                  "TweenScale": {
                    "from": [
                      1,
                      1,
                      1
                    ],
                    "to": [
                      1.18,
                      1.18,
                      1
                    ],
                    "duration": 0.6,
                    "style": "PingPong",
                    "method": "EaseInOut"
                  }
                }
              ]
            },
            {
              "name": "points",
              "layer": 5,
              "children": [
                {
                  "name": "point",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "dot",
                        "width": 68,
                        "height": 68,
                        "depth": 6,
                        "autoResizeBoxCollider": false
                      }
                    },
                    {
                      "BoxCollider": {
                        "size": [
                          96,
                          96,
                          1
                        ]
                      }
                    },
                    {
                      "LinkPoint": {}
                    }
                  ],
                  "children": [
                    {
                      "name": "txt",
                      "layer": 5,
                      "position": [
                        0,
                        1
                      ],
                      "components": [
                        {
                          "Label": {
                            "text": "1",
                            "fontSize": 30,
                            "depth": 7,
                            "color": "#ffffff"
                          }
                        }
                      ]
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "next",
          "layer": 5,
          "position": [
            470,
            230
          ],
          "children": [
            {
              "name": "num",
              "layer": 5,
              "position": [
                0,
                -10
              ],
              "components": [
                {
                  "Label": {
                    "text": "1",
                    "fontSize": 64,
                    "depth": 4,
                    "color": "#2187f5"
                  }
                }
              ],
              "children": [
                {
                  "name": "bubble",
                  "layer": 5,
                  "position": [
                    0,
                    10
                  ],
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "bubble",
                        "width": 170,
                        "height": 150,
                        "depth": 3,
                        "type": "Sliced"
                      }
                    }
                  ]
                },
                {
                  "name": "tip",
                  "layer": 5,
                  "position": [
                    0,
                    48
                  ],
                  "components": [
                    {
                      "Label": {
                        "text": "下一个",
                        "fontSize": 28,
                        "depth": 4,
                        "color": "#5a3b1c"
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
