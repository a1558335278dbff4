{
  "name": "sharpchesswindow",
  "layer": 5,
  "components": [
    {
      "Panel": {}
    },
    {
      "SharpChessWindow": {}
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
      "name": "btn_Close",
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
            "depth": 10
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
              0.92,
              0.92,
              1
            ]
          }
        },
        {"CgUISeComponent": {"type": "Click1"}}
      ]
    },
    {
      "name": "tw_content",
      "layer": 5,
      "components": [
        {
          "TweenScale": {
            "enabled": false,
            "from": [
              0.7,
              0.7,
              1
            ],
            "to": [
              1,
              1,
              1
            ],
            "duration": 0.3,
            "method": "EaseOut"
          }
        }
      ],
      "children": [
        {
          "name": "board",
          "layer": 5,
          "position": [
            -140,
            -10
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "board",
                "width": 570,
                "height": 570,
                "depth": 3,
                "type": "Sliced"
              }
            }
          ]
        },
        {
          "name": "list_chessZone",
          "layer": 5,
          "position": [
            -140,
            -10
          ],
          "children": [
            {
              "name": "grid_chessZone",
              "layer": 5,
              "components": [
                {
                  "Grid": {
                    "arrangement": "Horizontal",
                    "cellWidth": 178,
                    "cellHeight": 178,
                    "maxPerLine": 3,
                    "pivot": "Center",
                    "hideInactive": true
                  }
                }
              ]
            },
            {
              "name": "item_chessZone",
              "layer": 5,
              "active": false,
              "components": [
                {
                  "Widget": {
                    "width": 168,
                    "height": 168,
                    "depth": 4
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      168,
                      168,
                      1
                    ]
                  }
                },
                {
                  "CgListItem": {}
                }
              ],
              "children": [
                {
                  "name": "cell",
                  "layer": 5,
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "cell",
                        "width": 168,
                        "height": 168,
                        "depth": 4
                      }
                    }
                  ]
                },
                {
                  "name": "tex_icon",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "Texture": {
                        "width": 140,
                        "height": 140,
                        "depth": 5
                      }
                    },
                    {
                      "TweenScale": {
                        "enabled": false,
                        "from": [
                          0.2,
                          0.2,
                          1
                        ],
                        "to": [
                          1,
                          1,
                          1
                        ],
                        "duration": 0.25,
                        "method": "BounceOut"
                      }
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "players",
          "layer": 5,
          "position": [
            400,
            0
          ],
          "children": [
            {
              "name": "btn_p1",
              "layer": 5,
              "position": [
                0,
                190
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "panel_cream",
                    "width": 210,
                    "height": 190,
                    "depth": 5,
                    "type": "Sliced"
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      210,
                      190,
                      1
                    ]
                  }
                },
                {
                  "Button": {
                    "pressedScale": [
                      0.92,
                      0.92,
                      1
                    ]
                  }
                },
                {"CgUISeComponent": {"type": "Click1"}}
              ],
              "children": [
                {
                  "name": "tex_p1Icon",
                  "layer": 5,
                  "position": [
                    0,
                    18
                  ],
                  "components": [
                    {
                      "Texture": {
                        "width": 128,
                        "height": 128,
                        "depth": 6
                      }
                    }
                  ]
                },
                {
                  "name": "lab_name",
                  "layer": 5,
                  "position": [
                    0,
                    -68
                  ],
                  "components": [
                    {
                      "Label": {
                        "text": "玩家1",
                        "fontSize": 30,
                        "depth": 7,
                        "color": "#8a4b1c"
                      }
                    }
                  ]
                },
                {
                  "name": "go_ing1",
                  "layer": 5,
                  "active": false,
                  "position": [
                    -128,
                    0
                  ],
                  "rotation": [
                    0,
                    0,
                    90
                  ],
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "marker_turn",
                        "width": 64,
                        "height": 64,
                        "depth": 8
                      }
                    },
                    {
                      "TweenPosition": {
                        "enabled": false,
                        "from": [
                          -128,
                          0,
                          0
                        ],
                        "to": [
                          -112,
                          0,
                          0
                        ],
                        "duration": 0.45,
                        "style": "PingPong",
                        "method": "EaseInOut"
                      }
                    }
                  ]
                }
              ]
            },
            {
              "name": "btn_change",
              "layer": 5,
              "position": [
                0,
                20
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "btn_swap",
                    "width": 112,
                    "height": 112,
                    "depth": 5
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
                      0.92,
                      0.92,
                      1
                    ]
                  }
                },
                {"CgUISeComponent": {"type": "Click1"}}
              ]
            },
            {
              "name": "btn_p2",
              "layer": 5,
              "position": [
                0,
                -150
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "panel_cream",
                    "width": 210,
                    "height": 190,
                    "depth": 5,
                    "type": "Sliced"
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      210,
                      190,
                      1
                    ]
                  }
                },
                {
                  "Button": {
                    "pressedScale": [
                      0.92,
                      0.92,
                      1
                    ]
                  }
                },
                {"CgUISeComponent": {"type": "Click1"}}
              ],
              "children": [
                {
                  "name": "tex_p2Icon",
                  "layer": 5,
                  "position": [
                    0,
                    18
                  ],
                  "components": [
                    {
                      "Texture": {
                        "width": 128,
                        "height": 128,
                        "depth": 6
                      }
                    }
                  ]
                },
                {
                  "name": "lab_name",
                  "layer": 5,
                  "position": [
                    0,
                    -68
                  ],
                  "components": [
                    {
                      "Label": {
                        "text": "玩家2",
                        "fontSize": 30,
                        "depth": 7,
                        "color": "#8a4b1c"
                      }
                    }
                  ]
                },
                {
                  "name": "go_ing2",
                  "layer": 5,
                  "active": false,
                  "position": [
                    -128,
                    0
                  ],
                  "rotation": [
                    0,
                    0,
                    90
                  ],
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "marker_turn",
                        "width": 64,
                        "height": 64,
                        "depth": 8
                      }
                    },
                    {
                      "TweenPosition": {
                        "enabled": false,
                        "from": [
                          -128,
                          0,
                          0
                        ],
                        "to": [
                          -112,
                          0,
                          0
                        ],
                        "duration": 0.45,
                        "style": "PingPong",
                        "method": "EaseInOut"
                      }
                    }
                  ]
                }
              ]
            },
            {
              "name": "tog_ai",
              "layer": 5,
              "position": [
                30,
                -305
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "toggle_off",
                    "width": 120,
                    "height": 66,
                    "depth": 5
                  }
                },
                {
                  "BoxCollider": {
                    "size": [
                      250,
                      110,
                      1
                    ]
                  }
                },
                {
                  "Toggle": {
                    "activeSprite": {
                      "ref": "tw_content/players/tog_ai/on",
                      "component": "Sprite"
                    },
                    "instantTween": true
                  }
                }
              ],
              "children": [
                {
                  "name": "on",
                  "layer": 5,
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "toggle_on",
                        "width": 120,
                        "height": 66,
                        "depth": 6
                      }
                    }
                  ]
                },
                {
                  "name": "acorn",
                  "layer": 5,
                  "position": [
                    -100,
                    0
                  ],
                  "components": [
                    {
                      "Sprite": {
                        "atlas": "Common",
                        "sprite": "acorn",
                        "width": 60,
                        "height": 66,
                        "depth": 6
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
      "name": "go_SetIcon",
      "layer": 5,
      "active": false,
      "components": [
        {
          "Panel": {
            "depth": 20
          }
        }
      ],
      "children": [
        {
          "name": "shade",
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
          "name": "tw_iconset",
          "layer": 5,
          "components": [
            {
              "TweenScale": {
                "enabled": false,
                "from": [
                  0.6,
                  0.6,
                  1
                ],
                "to": [
                  1,
                  1,
                  1
                ],
                "duration": 0.25,
                "method": "EaseOut"
              }
            }
          ],
          "children": [
            {
              "name": "frame",
              "layer": 5,
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "window_frame",
                    "width": 1040,
                    "height": 560,
                    "depth": 1,
                    "type": "Sliced"
                  }
                }
              ],
              "children": [
                {
                  "name": "title",
                  "layer": 5,
                  "position": [
                    0,
                    222
                  ],
                  "components": [
                    {
                      "Label": {
                        "text": "选一个水果",
                        "fontSize": 40,
                        "depth": 2,
                        "color": "#8a4b1c"
                      }
                    }
                  ]
                }
              ]
            },
            {
              "name": "list_icons",
              "layer": 5,
              "position": [
                0,
                -30
              ],
              "children": [
                {
                  "name": "grid_icons",
                  "layer": 5,
                  "components": [
                    {
                      "Grid": {
                        "arrangement": "Horizontal",
                        "cellWidth": 136,
                        "cellHeight": 136,
                        "maxPerLine": 7,
                        "pivot": "Center",
                        "hideInactive": true
                      }
                    }
                  ]
                },
                {
                  "name": "item_icons",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "Widget": {
                        "width": 124,
                        "height": 124,
                        "depth": 3
                      }
                    },
                    {
                      "BoxCollider": {
                        "size": [
                          124,
                          124,
                          1
                        ]
                      }
                    },
                    {
                      "CgListItem": {}
                    }
                  ],
                  "children": [
                    {
                      "name": "bg",
                      "layer": 5,
                      "components": [
                        {
                          "Sprite": {
                            "atlas": "Common",
                            "sprite": "card_front",
                            "width": 124,
                            "height": 124,
                            "depth": 3,
                            "type": "Sliced"
                          }
                        }
                      ]
                    },
                    {
                      "name": "tex_icon",
                      "layer": 5,
                      "components": [
                        {
                          "Texture": {
                            "width": 104,
                            "height": 104,
                            "depth": 4
                          }
                        }
                      ]
                    },
                    {
                      "name": "sel",
                      "layer": 5,
                      "active": false,
                      "components": [
                        {
                          "Sprite": {
                            "atlas": "Common",
                            "sprite": "select_frame",
                            "width": 140,
                            "height": 140,
                            "depth": 5,
                            "type": "Sliced"
                          }
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "btn_closeSetIcon",
              "layer": 5,
              "position": [
                490,
                250
              ],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "btn_close",
                    "width": 96,
                    "height": 96,
                    "depth": 5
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
                  "Button": {
                    "pressedScale": [
                      0.92,
                      0.92,
                      1
                    ]
                  }
                },
                {"CgUISeComponent": {"type": "Click1"}}
              ]
            }
          ]
        }
      ]
    }
  ]
}
