{ faces: ['fonts/Quicksand-Bold.ttf', 'fonts/NotoSansCJK-Bold.ttc'] }
