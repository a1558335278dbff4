{
  "name": "UIMask",
  "components": [{"Panel": {"depth": 27}}, {"Widget": {"width": 30, "height": 30}}, {"BoxCollider": {"size": [30, 30, 1]}}]
}
