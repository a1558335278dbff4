#pragma once
// Makes the ads and recommended-apps components known to object templates.
// Safe to call any number of times.
void RegisterServicesTypes();
