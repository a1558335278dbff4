{
  "name": "sameWindow",
  "layer": 5,
  "components": [
    {
      "Panel": {}
    },
    {
      "SameWindow": {
        "listObject": {
          "ref": "listObject"
        },
        "unSelecteFg": {
          "ref": "unSelecteFg"
        },
        "tw": {
          "ref": "listObject",
          "component": "TweenScale"
        },
        "title": {
          "ref": "title/label",
          "component": "Label"
        }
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
            "texture": "Texture/bg/game",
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
                "text": "",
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
            "depth": 40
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
      "name": "listObject",
      "layer": 5,
      "position": [
        0,
        -30
      ],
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
            "duration": 0.35,
            "method": "EaseOut"
          }
        }
      ],
      "children": [
        {
          "name": "Scroll View",
          "layer": 5,
          "children": [
            {
              "name": "Grid",
              "layer": 5,
              "components": [
                {
                  "Grid": {
                    "arrangement": "Horizontal",
                    "cellWidth": 160,
                    "cellHeight": 160,
                    "maxPerLine": 6,
                    "pivot": "Center",
                    "hideInactive": true
                  }
                }
              ],
              "children": [
                {
                  "name": "Item",
                  "layer": 5,
                  "components": [
                    {
                      "Widget": {
                        "width": 144,
                        "height": 144,
                        "depth": 6
                      }
                    },
                    {
                      "BoxCollider": {
                        "size": [
                          144,
                          144,
                          1
                        ]
                      }
                    },
                    {
                      "PicListItem": {
                        "BeselectedObj": {
                          "ref": "listObject/Scroll View/Grid/Item/sel"
                        },
                        "txt": {
                          "ref": "listObject/Scroll View/Grid/Item/txt",
                          "component": "Label"
                        },
                        "icon": {
                          "ref": "listObject/Scroll View/Grid/Item/icon",
                          "component": "Texture"
                        },
                        "icon2": {
                          "ref": "listObject/Scroll View/Grid/Item/icon2",
                          "component": "Sprite"
                        },
                        "sameSelected": {
                          "ref": "listObject/Scroll View/Grid/Item/sameSelected",
                          "component": "Sprite"
                        },
                        "BeselectedSp": {
                          "ref": "listObject/Scroll View/Grid/Item/sel/BeselectedSp",
                          "component": "Sprite"
                        },
                        "BeselectedTexture": {
                          "ref": "listObject/Scroll View/Grid/Item/sel/BeselectedTexture",
                          "component": "Texture"
                        }
                      }
                    },
                    {"Button": {"pressedScale": [0.92, 0.92, 1]}},
                    {"CgUISeComponent": {"type": "Click1"}}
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
                            "width": 144,
                            "height": 144,
                            "depth": 6,
                            "type": "Sliced"
                          }
                        }
                      ]
                    },
                    {
                      "name": "icon",
                      "layer": 5,
                      "position": [
                        0,
                        2
                      ],
                      "components": [
                        {
                          "Texture": {
                            "width": 120,
                            "height": 120,
                            "depth": 7
                          }
                        }
                      ]
                    },
                    {
                      "name": "txt",
                      "layer": 5,
                      "active": false,
                      "components": [
                        {
                          "Label": {
                            "text": "",
                            "fontSize": 64,
                            "depth": 8,
                            "color": "#e2573b",
                            "width": 130,
                            "height": 90,
                            "overflow": "ShrinkContent"
                          }
                        }
                      ]
                    },
                    {
                      "name": "icon2",
                      "layer": 5,
                      "active": false,
                      "components": [
                        {
                          "Sprite": {
                            "atlas": "Common",
                            "sprite": "card_back",
                            "width": 144,
                            "height": 144,
                            "depth": 9
                          }
                        }
                      ]
                    },
                    {
                      "name": "sameSelected",
                      "layer": 5,
                      "active": false,
                      "components": [
                        {
                          "Sprite": {
                            "atlas": "Common",
                            "sprite": "select_frame",
                            "width": 164,
                            "height": 164,
                            "depth": 12,
                            "type": "Sliced"
                          }
                        }
                      ]
                    },
                    {
                      "name": "sel",
                      "layer": 5,
                      "active": false,
                      "children": [
                        {
                          "name": "BeselectedSp",
                          "layer": 5,
                          "components": [
                            {
                              "Sprite": {
                                "atlas": "Common",
                                "sprite": "select_frame",
                                "width": 164,
                                "height": 164,
                                "depth": 12,
                                "type": "Sliced"
                              }
                            }
                          ]
                        },
                        {
                          "name": "BeselectedTexture",
                          "layer": 5,
                          "position": [
                            0,
                            2
                          ],
                          "components": [
                            {
                              "Texture": {
                                "width": 120,
                                "height": 120,
                                "depth": 11
                              }
                            }
                          ],
                          "children": [
                            {
                              "name": "face",
                              "layer": 5,
                              "position": [
                                0,
                                -2
                              ],
                              "components": [
                                {
                                  "Sprite": {
                                    "atlas": "Common",
                                    "sprite": "card_front",
                                    "width": 152,
                                    "height": 152,
                                    "depth": 10,
                                    "type": "Sliced"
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
        }
      ]
    },
    {
      "name": "unSelecteFg",
      "layer": 5,
      "active": false,
      "components": [
        {
          "Widget": {
            "width": 1280,
            "height": 720,
            "depth": 30,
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
    }
  ]
}
