{
  "name": "SubWindow",
  "layer": 5,
  "components": [
    {"Panel": {}}
  ],
  "children": [
    {
      "name": "bg",
      "layer": 5,
      "components": [
        {"Texture": {"texture": "Texture/bg/number", "width": 1280, "height": 720, "depth": 0, "leftAnchor": {"screen": true, "relative": 0}, "rightAnchor": {"screen": true, "relative": 1}, "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}},
        {"BoxCollider": {"size": [1280, 720, 1]}}
      ]
    },
    {
      "name": "content",
      "layer": 5,
      "position": [0, 0],
      "components": [
        {"TweenPosition": {"enabled": false, "from": [1280, 0, 0], "to": [0, 0, 0], "duration": 0.4, "method": "EaseOut"}}
      ],
      "children": [
        {
          "name": "questionPanel",
          "layer": 5,
          "position": [0, 268],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "panel_cream", "width": 440, "height": 130, "depth": 3, "type": "Sliced"}}
          ]
        },
        {
          "name": "question",
          "layer": 5,
          "position": [0, 270],
          "components": [
            {"Label": {"text": "1+1=?", "fontSize": 86, "depth": 5, "color": "#ff7a3d", "effect": "Outline", "effectColor": "#ffffff", "effectDistance": [2, 2]}}
          ]
        },
        {
          "name": "closeBtn",
          "layer": 5,
          "position": [-560, 288],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_back", "width": 112, "height": 112, "depth": 20}},
            {"BoxCollider": {"size": [112, 112, 1]}},
            {"Button": {"pressedScale": [0.92, 0.92, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ]
        },
        {
          "name": "board",
          "layer": 5,
          "position": [0, 24],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "panel_cream", "width": 980, "height": 370, "depth": 2, "type": "Sliced", "alpha": 0.85}}
          ]
        },
        {
          "name": "finger",
          "layer": 5,
          "position": [0, 24],
          "children": [
            {
              "name": "gridFinger",
              "layer": 5,
              "position": [0, 0],
              "components": [
                {"Grid": {"arrangement": "Horizontal", "cellWidth": 400, "cellHeight": 340, "maxPerLine": 0, "pivot": "Center", "hideInactive": true}}
              ],
              "children": [
                {
                  "name": "fingerItem",
                  "layer": 5,
                  "position": [0, 0],
                  "components": [
                    {"GameFingerItem": {"fingers": [{"ref": "content/finger/gridFinger/fingerItem/1", "component": "GameFingerComponent"}, {"ref": "content/finger/gridFinger/fingerItem/2", "component": "GameFingerComponent"}, {"ref": "content/finger/gridFinger/fingerItem/3", "component": "GameFingerComponent"}, {"ref": "content/finger/gridFinger/fingerItem/4", "component": "GameFingerComponent"}, {"ref": "content/finger/gridFinger/fingerItem/5", "component": "GameFingerComponent"}]}}
                  ],
                  "children": [
                    {
                      "name": "1",
                      "active": false,
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/1", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem/1/mark1"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    },
                    {
                      "name": "2",
                      "active": false,
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/2", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem/2/mark1"}, {"ref": "content/finger/gridFinger/fingerItem/2/mark2"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark2",
                          "active": false,
                          "layer": 5,
                          "position": [-20.6, 96.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    },
                    {
                      "name": "3",
                      "active": false,
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/3", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem/3/mark1"}, {"ref": "content/finger/gridFinger/fingerItem/3/mark2"}, {"ref": "content/finger/gridFinger/fingerItem/3/mark3"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark2",
                          "active": false,
                          "layer": 5,
                          "position": [-20.6, 96.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark3",
                          "active": false,
                          "layer": 5,
                          "position": [36.1, 83.8],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    },
                    {
                      "name": "4",
                      "active": false,
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/4", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem/4/mark1"}, {"ref": "content/finger/gridFinger/fingerItem/4/mark2"}, {"ref": "content/finger/gridFinger/fingerItem/4/mark3"}, {"ref": "content/finger/gridFinger/fingerItem/4/mark4"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark2",
                          "active": false,
                          "layer": 5,
                          "position": [-20.6, 96.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark3",
                          "active": false,
                          "layer": 5,
                          "position": [36.1, 83.8],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark4",
                          "active": false,
                          "layer": 5,
                          "position": [86.4, 56.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    },
                    {
                      "name": "5",
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/5", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem/5/mark1"}, {"ref": "content/finger/gridFinger/fingerItem/5/mark2"}, {"ref": "content/finger/gridFinger/fingerItem/5/mark3"}, {"ref": "content/finger/gridFinger/fingerItem/5/mark4"}, {"ref": "content/finger/gridFinger/fingerItem/5/mark5"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark2",
                          "active": false,
                          "layer": 5,
                          "position": [-20.6, 96.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark3",
                          "active": false,
                          "layer": 5,
                          "position": [36.1, 83.8],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark4",
                          "active": false,
                          "layer": 5,
                          "position": [86.4, 56.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark5",
                          "active": false,
                          "layer": 5,
                          "position": [-129.9, -11.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "fingerItem2",
                  "layer": 5,
                  "position": [0, 0],
                  "components": [
                    {"GameFingerItem": {"fingers": [{"ref": "content/finger/gridFinger/fingerItem2/1", "component": "GameFingerComponent"}, {"ref": "content/finger/gridFinger/fingerItem2/2", "component": "GameFingerComponent"}, {"ref": "content/finger/gridFinger/fingerItem2/3", "component": "GameFingerComponent"}, {"ref": "content/finger/gridFinger/fingerItem2/4", "component": "GameFingerComponent"}, {"ref": "content/finger/gridFinger/fingerItem2/5", "component": "GameFingerComponent"}]}}
                  ],
                  "children": [
                    {
                      "name": "1",
                      "active": false,
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/1", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem2/1/mark1"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    },
                    {
                      "name": "2",
                      "active": false,
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/2", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem2/2/mark1"}, {"ref": "content/finger/gridFinger/fingerItem2/2/mark2"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark2",
                          "active": false,
                          "layer": 5,
                          "position": [-20.6, 96.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    },
                    {
                      "name": "3",
                      "active": false,
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/3", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem2/3/mark1"}, {"ref": "content/finger/gridFinger/fingerItem2/3/mark2"}, {"ref": "content/finger/gridFinger/fingerItem2/3/mark3"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark2",
                          "active": false,
                          "layer": 5,
                          "position": [-20.6, 96.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark3",
                          "active": false,
                          "layer": 5,
                          "position": [36.1, 83.8],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    },
                    {
                      "name": "4",
                      "active": false,
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/4", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem2/4/mark1"}, {"ref": "content/finger/gridFinger/fingerItem2/4/mark2"}, {"ref": "content/finger/gridFinger/fingerItem2/4/mark3"}, {"ref": "content/finger/gridFinger/fingerItem2/4/mark4"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark2",
                          "active": false,
                          "layer": 5,
                          "position": [-20.6, 96.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark3",
                          "active": false,
                          "layer": 5,
                          "position": [36.1, 83.8],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark4",
                          "active": false,
                          "layer": 5,
                          "position": [86.4, 56.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        }
                      ]
                    },
                    {
                      "name": "5",
                      "layer": 5,
                      "position": [0, 0],
                      "components": [
                        {"Texture": {"texture": "finger/5", "width": 330, "height": 330, "depth": 6}},
                        {"GameFingerComponent": {"texts": [], "subObjs": [{"ref": "content/finger/gridFinger/fingerItem2/5/mark1"}, {"ref": "content/finger/gridFinger/fingerItem2/5/mark2"}, {"ref": "content/finger/gridFinger/fingerItem2/5/mark3"}, {"ref": "content/finger/gridFinger/fingerItem2/5/mark4"}, {"ref": "content/finger/gridFinger/fingerItem2/5/mark5"}]}}
                      ],
                      "children": [
                        {
                          "name": "mark1",
                          "active": false,
                          "layer": 5,
                          "position": [-74.8, 79.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark2",
                          "active": false,
                          "layer": 5,
                          "position": [-20.6, 96.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark3",
                          "active": false,
                          "layer": 5,
                          "position": [36.1, 83.8],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark4",
                          "active": false,
                          "layer": 5,
                          "position": [86.4, 56.7],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
                          ]
                        },
                        {
                          "name": "mark5",
                          "active": false,
                          "layer": 5,
                          "position": [-129.9, -11.9],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 64, "height": 64, "depth": 8}}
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
          "name": "anw1",
          "layer": 5,
          "position": [-300, -262],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_orange", "width": 220, "height": 150, "depth": 10, "type": "Sliced"}},
            {"BoxCollider": {"size": [220, 150, 1]}},
            {"Button": {"pressedScale": [0.92, 0.92, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "lab1",
              "layer": 5,
              "position": [0, 8],
              "components": [
                {"Label": {"text": "1", "fontSize": 88, "depth": 12, "color": "#ffffff", "effect": "Outline", "effectColor": "#b4561a", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "anw2",
          "layer": 5,
          "position": [0, -262],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_blue", "width": 220, "height": 150, "depth": 10, "type": "Sliced"}},
            {"BoxCollider": {"size": [220, 150, 1]}},
            {"Button": {"pressedScale": [0.92, 0.92, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "lab2",
              "layer": 5,
              "position": [0, 8],
              "components": [
                {"Label": {"text": "2", "fontSize": 88, "depth": 12, "color": "#ffffff", "effect": "Outline", "effectColor": "#1f5fa8", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "anw3",
          "layer": 5,
          "position": [300, -262],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_green", "width": 220, "height": 150, "depth": 10, "type": "Sliced"}},
            {"BoxCollider": {"size": [220, 150, 1]}},
            {"Button": {"pressedScale": [0.92, 0.92, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "lab3",
              "layer": 5,
              "position": [0, 8],
              "components": [
                {"Label": {"text": "3", "fontSize": 88, "depth": 12, "color": "#ffffff", "effect": "Outline", "effectColor": "#2f7a25", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "fg",
          "active": false,
          "layer": 5,
          "position": [0, 0],
          "children": [
            {
              "name": "shield",
              "layer": 5,
              "position": [0, -262],
              "components": [
                {"Widget": {"width": 960, "height": 190, "depth": 14}},
                {"BoxCollider": {"size": [960, 190, 1]}}
              ]
            },
            {
              "name": "dui",
              "layer": 5,
              "position": [0, -262],
              "components": [
                {"Sprite": {"atlas": "Common", "sprite": "dui", "width": 170, "height": 170, "depth": 20}}
              ]
            },
            {
              "name": "cuo",
              "active": false,
              "layer": 5,
              "position": [0, -262],
              "components": [
                {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 170, "height": 170, "depth": 20}}
              ]
            }
          ]
        }
      ]
    }
  ]
}
