#pragma once

// The accepted file types: a fixed table of 68 rows (67 kinds of media file
// and one row for folders), built and registered once at start-up.

#include "platform/FileType.h"
#include "platform/Strings.h"

#include <memory>

namespace FileTypes1 {

using Property = std::unique_ptr<platform::FileType>;

extern Property pVideoMp4;
extern Property pVideoXMsWmv;
extern Property pVideoAvi;
extern Property pAudioM4a;
extern Property pAudioAiff;
extern Property pAudioAac;
extern Property pAudioMp3;
extern Property pAudioWav;
extern Property pMpeg;
extern Property pVideoFlv;
extern Property pAudioFlac;
extern Property pAudioOgg;
extern Property pVideoMov;
extern Property pVideoDv;
extern Property pAudioAc3;
extern Property pAudioMp1;
extern Property pAudioApe;
extern Property pAudioWavpack;
extern Property pVideoVob;
extern Property pVideo3gp;
extern Property pVideoMkv;
extern Property pVideoMod;
extern Property pVideo3g2;
extern Property pVideoMtv;
extern Property pVideoRoq;
extern Property pVideoGsm;
extern Property pVideoMj2;
extern Property pAudioMpc;
extern Property pAudioDca;
extern Property pAudioEac3;
extern Property pVideoMm;
extern Property pVideoM2t;
extern Property pVideoM2ts;
extern Property pVideoTod;
extern Property pVideoMTS;
extern Property pVideoSwf;
extern Property pVideoNuv;
extern Property pVideoPva;
extern Property pVideoNsv;
extern Property pVideoMvi;
extern Property pAudioMlp;
extern Property pVidioFlic;
extern Property pVideoDxa;
extern Property pVideoAvs;
extern Property pVideo;
extern Property pVideoMXF;
extern Property pVideoTS;
extern Property pVideoDVD;
extern Property pVideoDIVX;
extern Property pVideoXVID;
extern Property pVideoH264;
extern Property pVideoSMK;
extern Property pVideoQCP;
extern Property pAudioOMA;
extern Property pAudioSOX;
extern Property pAudioOGM;
extern Property pAudioOGV;
extern Property pVideoTRP;
extern Property pVideoWEBM;
extern Property pVideoRM;
extern Property pAudioR3D;
extern Property pVideoVDR;
extern Property pVideoEVO;
extern Property pVideoGxf;
extern Property pFFmpeg;
extern Property pVideoCavs;
extern Property pVIDEO_TS;
extern Property pVideo264;

// Builds the 68 types in row order and registers each.
void _Initialize();

// The 68 names in row order, each followed by ";". A constant: it reads none
// of the properties.
platform::String All();

// Releases the 68 types, which withdraws them from the registry.
void Release();

} // namespace FileTypes1

// The start-up hook that builds and registers the accepted file types.
void _InitFileTypes();
