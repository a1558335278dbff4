#pragma once
// The template component types of link the numbers ("LinkPoint", "LinkPointGame").
void RegisterLinkGameTypes();
