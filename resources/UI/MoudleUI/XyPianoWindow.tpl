{
  "name": "XyPianoWindow",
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
            "texture": "Texture/bg/music",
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
        306
      ],
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "title_ribbon",
            "width": 360,
            "height": 96,
            "depth": 2,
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
            8
          ],
          "components": [
            {
              "Label": {
                "text": "敲木琴",
                "fontSize": 40,
                "depth": 3,
                "color": "#ffffff",
                "effect": "Outline",
                "effectColor": "#2e7d32",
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
      "name": "Panel",
      "layer": 5,
      "components": [
        {
          "Panel": {
            "depth": 2
          }
        }
      ],
      "children": [
        {
          "name": "Sprite",
          "layer": 5,
          "children": [
            {
              "name": "btnClose",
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
            }
          ]
        }
      ]
    },
    {
      "name": "sv",
      "layer": 5,
      "position": [
        0,
        196
      ],
      "children": [
        {
          "name": "Scroll View",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "components": [
            {
              "Panel": {}
            }
          ],
          "children": [
            {
              "name": "Grid",
              "layer": 5,
              "position": [
                -380.0,
                0
              ],
              "components": [
                {
                  "Grid": {
                    "arrangement": "Horizontal",
                    "cellWidth": 190,
                    "cellHeight": 200,
                    "maxPerLine": 0,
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
                      "PianoSongItem": {}
                    }
                  ],
                  "children": [
                    {
                      "name": "sp",
                      "layer": 5,
                      "position": [
                        0,
                        0
                      ],
                      "components": [
                        {
                          "Sprite": {
                            "atlas": "Piano",
                            "sprite": "s1",
                            "width": 120,
                            "height": 120,
                            "depth": 3
                          }
                        },
                        {
                          "BoxCollider": {
                            "size": [
                              120,
                              120,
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
                      "name": "beselected",
                      "layer": 5,
                      "active": false,
                      "position": [
                        0,
                        0
                      ],
                      "components": [
                        {
                          "Sprite": {
                            "atlas": "Piano",
                            "sprite": "song_selected",
                            "width": 144,
                            "height": 144,
                            "depth": 4
                          }
                        }
                      ]
                    },
                    {
                      "name": "name",
                      "layer": 5,
                      "position": [
                        0,
                        -84
                      ],
                      "components": [
                        {
                          "Label": {
                            "text": "",
                            "fontSize": 28,
                            "depth": 5,
                            "color": "#ffffff",
                            "effect": "Outline",
                            "effectColor": "#4a2c7a",
                            "effectDistance": [
                              2,
                              2
                            ],
                            "width": 186,
                            "height": 38,
                            "overflow": "ShrinkContent"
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
    },
    {
      "name": "svKey",
      "layer": 5,
      "position": [
        0,
        -118
      ],
      "children": [
        {
          "name": "Scroll View",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "components": [
            {
              "Panel": {}
            }
          ],
          "children": [
            {
              "name": "Grid",
              "layer": 5,
              "position": [
                -483.0,
                0
              ],
              "components": [
                {
                  "Grid": {
                    "arrangement": "Horizontal",
                    "cellWidth": 138,
                    "cellHeight": 440,
                    "maxPerLine": 0,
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
                      "Sprite": {
                        "atlas": "Piano",
                        "sprite": "sdk1",
                        "width": 110,
                        "height": 420,
                        "depth": 3
                      }
                    },
                    {
                      "BoxCollider": {
                        "size": [
                          110,
                          420,
                          1
                        ]
                      }
                    },
                    {
                      "PianoKeyItem": {}
                    },
                    {"Button": {"pressedScale": [0.96, 0.96, 1]}}
                  ],
                  "children": [
                    {
                      "name": "fx2",
                      "layer": 5,
                      "active": false,
                      "position": [
                        0,
                        0
                      ],
                      "components": [
                        {
                          "Sprite": {
                            "atlas": "Common",
                            "sprite": "rounded",
                            "type": "Sliced",
                            "width": 102,
                            "height": 412,
                            "depth": 4,
                            "color": "#fff3a8",
                            "alpha": 0.7
                          }
                        },
                        {
                          "TweenAlpha": {
                            "from": 0.7,
                            "to": 0.0,
                            "duration": 0.3,
                            "method": "EaseOut",
                            "enabled": false
                          }
                        },
                        {
                          "EffectLife": {
                            "life": 0.3
                          }
                        }
                      ]
                    },
                    {
                      "name": "lab",
                      "layer": 5,
                      "position": [
                        0,
                        -150
                      ],
                      "components": [
                        {
                          "Label": {
                            "text": "Do",
                            "fontSize": 34,
                            "depth": 6,
                            "color": "#ffffff",
                            "effect": "Outline",
                            "effectColor": "#00000066",
                            "effectDistance": [
                              1,
                              1
                            ]
                          }
                        }
                      ]
                    },
                    {
                      "name": "fx",
                      "layer": 5,
                      "active": false,
                      "position": [
                        0,
                        150
                      ],
                      "components": [
                        {
                          "Sprite": {
                            "atlas": "Piano",
                            "sprite": "t1",
                            "width": 76,
                            "height": 76,
                            "depth": 8
                          }
                        },
                        {
                          "TweenPosition": {
                            "from": [
                              0,
                              150
                            ],
                            "to": [
                              0,
                              168
                            ],
                            "duration": 0.45,
                            "method": "EaseInOut",
                            "style": "PingPong"
                          }
                        }
                      ],
                      "children": [
                        {
                          "name": "disc",
                          "layer": 5,
                          "position": [
                            0,
                            0
                          ],
                          "components": [
                            {
                              "Sprite": {
                                "atlas": "Common",
                                "sprite": "dot",
                                "width": 92,
                                "height": 92,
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
            }
          ]
        }
      ]
    },
    {
      "name": "progress",
      "layer": 5,
      "position": [
        0,
        -338
      ],
      "children": [
        {
          "name": "dot",
          "layer": 5,
          "position": [
            0,
            0
          ],
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "dot",
                "width": 20,
                "height": 20,
                "depth": 6,
                "color": "#ffffff"
              }
            }
          ]
        }
      ]
    }
  ]
}
