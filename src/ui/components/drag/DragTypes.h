#pragma once
// The drag components' template names (CgUIDragComponent,
// CgUIDragFollowComponent, CgUIDragNeedComponent). Run by UIComponentTypes.
void RegisterDragTypes();
