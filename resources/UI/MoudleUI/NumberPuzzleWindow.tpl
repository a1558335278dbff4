{
  "name": "NumberPuzzleWindow",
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
                "text": "数字拼图",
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
      "name": "content",
      "layer": 5,
      "components": [
        {
          "TweenPosition": {
            "enabled": false,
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
            "duration": 0.3
          }
        },
        {
          "NumberPuzzleRes": {
            "drags": [
              {
                "ref": "content/Texture/n1",
                "component": "CgUIDragFollowComponent"
              },
              {
                "ref": "content/Texture (1)/n2",
                "component": "CgUIDragFollowComponent"
              },
              {
                "ref": "content/Texture (2)/n3",
                "component": "CgUIDragFollowComponent"
              },
              {
                "ref": "content/Texture (3)/n4",
                "component": "CgUIDragFollowComponent"
              }
            ],
            "drogs": [
              {
                "ref": "content/d1o/d1"
              },
              {
                "ref": "content/d2o/d2"
              },
              {
                "ref": "content/d3o/d3"
              },
              {
                "ref": "content/d4o/d4"
              }
            ],
            "dragTexs": [
              {
                "ref": "content/Texture/n1",
                "component": "Texture"
              },
              {
                "ref": "content/Texture (1)/n2",
                "component": "Texture"
              },
              {
                "ref": "content/Texture (2)/n3",
                "component": "Texture"
              },
              {
                "ref": "content/Texture (3)/n4",
                "component": "Texture"
              }
            ],
            "drogTexs": [
              {
                "ref": "content/d1o/d1",
                "component": "Texture"
              },
              {
                "ref": "content/d2o/d2",
                "component": "Texture"
              },
              {
                "ref": "content/d3o/d3",
                "component": "Texture"
              },
              {
                "ref": "content/d4o/d4",
                "component": "Texture"
              }
            ]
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
          "name": "game",
          "layer": 5
        },
        {
          "name": "eff",
          "layer": 5,
          "active": false,
          "position": [
            0,
            90
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "fx_sparkle",
                "width": 400,
                "height": 400,
                "depth": 20
              }
            }
          ]
        },
        {
          "name": "slotBoard",
          "layer": 5,
          "position": [
            0,
            90
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "board",
                "type": "Sliced",
                "width": 940,
                "height": 250,
                "depth": 1
              }
            }
          ]
        },
        {
          "name": "pieceBoard",
          "layer": 5,
          "position": [
            0,
            -190
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "panel_cream",
                "type": "Sliced",
                "width": 940,
                "height": 230,
                "depth": 1
              }
            }
          ]
        },
        {
          "name": "d1o",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "children": [
            {
              "name": "frame",
              "layer": 5,
              "position": [
                -330,
                90
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "select_frame",
                    "type": "Sliced",
                    "width": 196,
                    "height": 196,
                    "depth": 3
                  }
                }
              ]
            },
            {
              "name": "d1",
              "layer": 5,
              "position": [
                -330,
                90
              ],
              "components": [
                {
                  "Texture": {
                    "texture": "number/1",
                    "width": 180,
                    "height": 180,
                    "depth": 4,
                    "color": "#5a6a8c",
                    "alpha": 0.45
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      180,
                      180,
                      1
                    ]
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "d2o",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "children": [
            {
              "name": "frame",
              "layer": 5,
              "position": [
                -110,
                90
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "select_frame",
                    "type": "Sliced",
                    "width": 196,
                    "height": 196,
                    "depth": 3
                  }
                }
              ]
            },
            {
              "name": "d2",
              "layer": 5,
              "position": [
                -110,
                90
              ],
              "components": [
                {
                  "Texture": {
                    "texture": "number/2",
                    "width": 180,
                    "height": 180,
                    "depth": 4,
                    "color": "#5a6a8c",
                    "alpha": 0.45
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      180,
                      180,
                      1
                    ]
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "d3o",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "children": [
            {
              "name": "frame",
              "layer": 5,
              "position": [
                110,
                90
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "select_frame",
                    "type": "Sliced",
                    "width": 196,
                    "height": 196,
                    "depth": 3
                  }
                }
              ]
            },
            {
              "name": "d3",
              "layer": 5,
              "position": [
                110,
                90
              ],
              "components": [
                {
                  "Texture": {
                    "texture": "number/3",
                    "width": 180,
                    "height": 180,
                    "depth": 4,
                    "color": "#5a6a8c",
                    "alpha": 0.45
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      180,
                      180,
                      1
                    ]
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "d4o",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "children": [
            {
              "name": "frame",
              "layer": 5,
              "position": [
                330,
                90
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "select_frame",
                    "type": "Sliced",
                    "width": 196,
                    "height": 196,
                    "depth": 3
                  }
                }
              ]
            },
            {
              "name": "d4",
              "layer": 5,
              "position": [
                330,
                90
              ],
              "components": [
                {
                  "Texture": {
                    "texture": "number/4",
                    "width": 180,
                    "height": 180,
                    "depth": 4,
                    "color": "#5a6a8c",
                    "alpha": 0.45
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      180,
                      180,
                      1
                    ]
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "Texture",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "children": [
            {
              "name": "n1",
              "layer": 5,
              "position": [
                -330,
                -190
              ],
              "components": [
                {
                  "Texture": {
                    "texture": "number/1",
                    "width": 170,
                    "height": 170,
                    "depth": 8
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      170,
                      170,
                      1
                    ]
                  }
                },
                {
                  "CgUIDragFollowComponent": {}
                }
              ]
            }
          ]
        },
        {
          "name": "Texture (1)",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "children": [
            {
              "name": "n2",
              "layer": 5,
              "position": [
                -110,
                -190
              ],
              "components": [
                {
                  "Texture": {
                    "texture": "number/2",
                    "width": 170,
                    "height": 170,
                    "depth": 8
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      170,
                      170,
                      1
                    ]
                  }
                },
                {
                  "CgUIDragFollowComponent": {}
                }
              ]
            }
          ]
        },
        {
          "name": "Texture (2)",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "children": [
            {
              "name": "n3",
              "layer": 5,
              "position": [
                110,
                -190
              ],
              "components": [
                {
                  "Texture": {
                    "texture": "number/3",
                    "width": 170,
                    "height": 170,
                    "depth": 8
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      170,
                      170,
                      1
                    ]
                  }
                },
                {
                  "CgUIDragFollowComponent": {}
                }
              ]
            }
          ]
        },
        {
          "name": "Texture (3)",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "children": [
            {
              "name": "n4",
              "layer": 5,
              "position": [
                330,
                -190
              ],
              "components": [
                {
                  "Texture": {
                    "texture": "number/4",
                    "width": 170,
                    "height": 170,
                    "depth": 8
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      170,
                      170,
                      1
                    ]
                  }
                },
                {
                  "CgUIDragFollowComponent": {}
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
